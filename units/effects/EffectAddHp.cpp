/*
 * Keeps a sparkle on a unit for a fixed number of steps and raises the unit's hit points in the
 * last one. Both the over test and the follow ask IsGone, so losing the unit ends the effect
 * without a heal.
 */
#include "units/effects/EffectAddHp.hpp"

#include <algorithm>

#include "units/base/GameEntity.hpp"
#include "units/effects/HomingFlight.hpp"
#include "units/effects/ReturnToPool.hpp"

namespace GameLogic::Map::Unit {

void EffectAddHp::Play() {
    currentFrame = 0;
    lifeFrameTime = kLife;
    isDispose = false;
    FollowUnit();
    isRun = true;
    if (engine::ParticleSystem* sparkle = ps.Get()) {
        sparkle->loop = false;
        sparkle->Play();
    }
}

bool EffectAddHp::GetIsOver() const {
    return !isRun || IsGone(enemy.Get());
}

void EffectAddHp::OnFrameUpdate() {
    if (GetIsOver())
        return;
    ++currentFrame;
    if (currentFrame >= lifeFrameTime)
        isRun = false;
    FollowUnit();
    if (isRun)
        return;
    // The test at the top has ruled out a missing unit. At 90 of 100 a heal of 30 gives 100; at
    // 130 of 100 the outer max keeps 130.
    GameEntity& unit = *enemy.Get();
    // A heal never takes away what a unit above its maximum already has.
    unit.set_hp(std::max(unit.hp(), std::min(unit.maxHp, unit.hp() + damage)));
}

void EffectAddHp::FollowUnit() {
    if (const GameEntity* unit = enemy.Get(); !IsGone(unit))
        transform().SetPosition(unit->transform().position());
}

void EffectAddHp::Release() {
    // Undoes the change made by Play, whatever ReturnToPool then answers.
    if (engine::ParticleSystem* sparkle = ps.Get())
        sparkle->loop = true;
    if (!ReturnToPool(gameObject(), path, isDispose, isRun))
        return;
    enemy.Reset();
    self.Reset();
}

}  // namespace GameLogic::Map::Unit
