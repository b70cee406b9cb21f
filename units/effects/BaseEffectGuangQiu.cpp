/*
 * Moves a shot along a homing flight and, on a hit, hands the target to OnArrive and may then push
 * it back. A step does one thing only: push, wait out the delay, or fly. The push is driven by the
 * same object, hidden but still running, so the effect is over only when the push is done. The
 * beam adds a line that is redrawn after each move.
 */
#include "units/effects/BaseEffectGuangQiu.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/ReturnToPool.hpp"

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
    // Tested first because the flight has already ended during a push and must not advance again.
    if (knockStepsLeft_ > 0) {
        StepKnockBack();
        return;
    }
    if (delay > 0) {
        --delay;
        return;
    }
    const HomingFlight::Step step = flight_.Advance(transform());
    // Called before the result is looked at, so a beam's line follows the last move as well.
    OnFlown();
    switch (step) {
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
                // Cleared even when no push follows, so the flag does not stay on a shot that is
                // used again. The target is then asked for anew, since the hit may have killed it.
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
    // Uses the facing at the moment of the hit: 3 units over 30 steps is 0.1 backwards per step,
    // and a later turn does not bend the push.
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

void EffectGuangShu::Play() {
    back = false;
    BaseEffectGuangQiu::Play();
    // Draws the line before the first step, as the steps of the delay do not redraw it.
    OnFlown();
}

void EffectGuangShu::OnFlown() {
    engine::LineRenderer* line = lr.Get();
    if (line == nullptr)
        return;
    const engine::Vector3 from = transform().position();
    const engine::Vector3 toAim = flight_.lastAim() - from;
    // An aim 0.4 away ends the line at the aim, one 5 away ends it 1 unit along. The near case
    // also keeps a zero vector from being normalized.
    const engine::Vector3 to =
        toAim.magnitude() < kBeamLength ? flight_.lastAim() : from + toAim.normalized() * kBeamLength;
    line->SetUseWorldSpace(true);
    line->SetPositions({from, to});
}

void BaseEffectGuangQiu::Release() {
    if (!ReturnToPool(gameObject(), path, isDispose, isRun))
        return;
    knockStepsLeft_ = 0;
    enemy.Reset();
    self.Reset();
}

}  // namespace GameLogic::Map::Unit
