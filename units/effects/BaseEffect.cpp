/*
 * Keeps the running state that effects share: starting clears the counters, stepping counts down
 * the delay and stops the effect at the step limit, and releasing drops the references only if
 * ReturnToPool reports true.
 */
#include "units/effects/BaseEffect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/ReturnToPool.hpp"

namespace GameLogic::Map::Unit {

void BaseEffect::Play() {
    currentFrame = 0;
    stepsRun_ = 0;
    isDispose = false;
    isRun = true;
}

void BaseEffect::OnFrameUpdate() {
    if (!isRun)
        return;
    if (delayFrame > 0)
        --delayFrame;
    // Steps spent in the delay count towards the limit too.
    if (++stepsRun_ >= kLongestLife)
        isRun = false;
}

void BaseEffect::Release() {
    if (!ReturnToPool(gameObject(), path, isDispose, isRun))
        return;
    attackCallBack.Reset();
    self.Reset();
    target.Reset();
}

void BaseEffect::OnDestroy() {
    isDispose = true;
}

}  // namespace GameLogic::Map::Unit
