/*
 * Counts down a visual's steps and keeps it on its unit in the way its Follow value asks.
 */
#include "units/effects/UnitVisualEffects.hpp"

#include "units/base/GameEntity.hpp"
#include "units/effects/HomingFlight.hpp"

namespace GameLogic::Map::Unit {

void UnitVisualEffect::Play() {
    BaseEffect::Play();
    // A positive life from the creator wins over the kind's own.
    if (totalFrame <= 0 && ownLife_ > 0)
        totalFrame = ownLife_;
    if (placedOnPlay_)
        MoveOntoTarget();
}

void UnitVisualEffect::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun)
        return;
    if (IsGone(target.Get())) {
        isRun = false;
        return;
    }
    if (follow_ == Follow::BeforeCounting)
        MoveOntoTarget();
    // Counting from 0, a totalFrame of 30 ends in the 30th step; an AfterCounting visual is not
    // moved in that last step.
    if (++currentFrame >= totalFrame) {
        isRun = false;
        return;
    }
    if (follow_ == Follow::AfterCounting)
        MoveOntoTarget();
}

void UnitVisualEffect::MoveOntoTarget() {
    if (const GameEntity* unit = target.Get(); !IsGone(unit))
        transform().SetPosition(unit->transform().position());
}

}  // namespace GameLogic::Map::Unit
