/*
 * Keeps the stream turned to its enemy and deals the damage in the 60th step. It keeps its own run
 * state, which Play resets for reuse and Release checks through ReturnToPool.
 */
#include "units/effects/EffectFireLineA.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/ReturnToPool.hpp"
#include "units/effects/HomingFlight.hpp"

namespace GameLogic::Map::Unit {

void EffectFireLineA::Play() {
    currentFrame = 0;
    isRun = true;
    isDispose = false;
    if (const GameEntity* target = enemy.Get(); !IsGone(target))
        Aim(*target);
}

bool EffectFireLineA::GetIsOver() const {
    // A gone enemy ends the effect while isRun is still true, so ask this method rather than the
    // flag. A false result also means that the enemy can be dereferenced, which OnFrameUpdate
    // relies on.
    return !isRun || IsGone(enemy.Get());
}

void EffectFireLineA::Aim(const GameEntity& target) {
    const engine::Vector3 aim = target.transform().position();
    const float length = (aim - transform().position()).magnitude();
    if (length > 0.0f)
        transform().LookAt(aim);
    // The inner max keeps the range's upper bound from falling below 1: a target 0.4 away gives
    // the range 1 to 1.
    if (engine::ParticleSystem* stream = ps.Get())
        stream->startSpeed = engine::Random::Global().Range(1.0f, std::max(1.0f, length));
}

void EffectFireLineA::OnFrameUpdate() {
    if (GetIsOver())
        return;
    GameEntity& target = *enemy.Get();
    Aim(target);
    if (++currentFrame >= kLife) {
        isRun = false;
        target.SetDamage(damage, damageType, 0);
    }
}

void EffectFireLineA::Release() {
    if (!ReturnToPool(gameObject(), path, isDispose, isRun))
        return;
    enemy.Reset();
    self.Reset();
}

}  // namespace GameLogic::Map::Unit
