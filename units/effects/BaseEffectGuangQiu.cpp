#include "units/effects/BaseEffectGuangQiu.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/assets/EffectPool.hpp"
#include "units/base/GameEntity.hpp"

namespace GameLogic::Map::Unit {

void BaseEffectGuangQiu::Play() {
    isRun = true;
    isDispose = false;
    knockStepsLeft_ = 0;
    flight_.Start(transform().position(), enemy.Get(), speed);
}

void BaseEffectGuangQiu::OnFrameUpdate() {
    if (!isRun)
        return;
    if (knockStepsLeft_ > 0) {
        StepKnockBack();
        return;
    }
    if (delay > 0) {
        --delay;
        return;
    }
    switch (flight_.Advance(transform())) {
        case HomingFlight::Step::Flying:
            return;
        case HomingFlight::Step::Lost:
            isRun = false;
            return;
        case HomingFlight::Step::Hit:
            isRun = false;
            if (GameEntity* target = flight_.target()) {
                OnArrive(*target);
                const bool knock = back;
                back = false;
                if (knock && !IsGone(flight_.target()))
                    StartKnockBack(*target);
            }
            return;
    }
}

void BaseEffectGuangQiu::OnArrive(GameEntity& target) {
    target.SetDamage(damage, damageType, 0);
}

void BaseEffectGuangQiu::StartKnockBack(GameEntity& target) {
    // The shot has arrived; it stays running, out of sight, until the push is done.
    isRun = true;
    gameObject().SetActive(false);
    knockStepsLeft_ = kKnockBackSteps;
    knockStep_ = target.transform().forward() * (-kKnockBackLength / static_cast<float>(kKnockBackSteps));
}

void BaseEffectGuangQiu::StepKnockBack() {
    GameEntity* target = flight_.target();
    if (target == nullptr) {
        knockStepsLeft_ = 0;
        isRun = false;
        return;
    }
    target->transform().SetPosition(target->transform().position() + knockStep_);
    if (--knockStepsLeft_ == 0)
        isRun = false;
}

void BaseEffectGuangQiu::Release() {
    if (isDispose) {
        engine::Log::Debug("dispose:" + path);
        return;
    }
    isRun = false;
    knockStepsLeft_ = 0;
    gameObject().SetActive(false);
    GameLib::GameEntity::EffectPool::release(path, gameObject());
    enemy.Reset();
    self.Reset();
}

}  // namespace GameLogic::Map::Unit
