/*
 * Flies a shot at its target and deals the damage on a hit; the base step runs first, so its step
 * limit can end the flight before the move and without a hit.
 */
#include "units/effects/EffectB1RobotFire.hpp"

#include "units/base/GameEntity.hpp"

namespace GameLogic::Map::Unit {

void EffectB1RobotFire::Play() {
    BaseEffect::Play();
    flight_.Start(transform().position(), target.Get(), speed, /*strictArrival=*/true);
    totalFrame = flight_.lifeFrameTime;
}

void EffectB1RobotFire::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun)
        return;
    ++currentFrame;
    const HomingFlight::Step step = flight_.Advance(transform());
    if (step == HomingFlight::Step::Flying)
        return;
    isRun = false;
    if (step == HomingFlight::Step::Hit)
        if (GameEntity* unit = flight_.target())
            unit->SetDamage(damage, damageType, 0);
}

}  // namespace GameLogic::Map::Unit
