/*
 * Keeps a flame jet trained on its target through Aim, once at launch and again in each running
 * step, and deals the damage in the last one.
 */
#include "units/effects/EffectFeiLongPenHuo.hpp"

#include "units/base/GameEntity.hpp"
#include "units/effects/HomingFlight.hpp"

namespace GameLogic::Map::Unit {

void EffectFeiLongPenHuo::Play() {
    BaseEffect::Play();
    totalFrame = kLife;
    if (const GameEntity* unit = target.Get(); !IsGone(unit))
        Aim(*unit);
}

void EffectFeiLongPenHuo::Aim(const GameEntity& unit) {
    const engine::Vector3 aim = unit.transform().position();
    distance = aim - transform().position();
    // With no distance there is no direction to face, so the old rotation stays.
    if (distance.magnitude() > 0.0f)
        transform().LookAt(aim);
    // Particles fly a second: as fast as the target is far, they reach it.
    if (engine::ParticleSystem* stream = ps.Get())
        stream->startSpeed = distance.magnitude();
}

void EffectFeiLongPenHuo::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun)
        return;
    GameEntity* unit = target.Get();
    if (IsGone(unit)) {
        isRun = false;
        return;
    }
    Aim(*unit);
    // Counted after the target check, so a target that is gone by the 30th step takes no damage.
    if (++currentFrame >= totalFrame) {
        isRun = false;
        unit->SetDamage(damage, damageType, 0);
    }
}

}  // namespace GameLogic::Map::Unit
