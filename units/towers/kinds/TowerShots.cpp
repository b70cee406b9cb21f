/*
 * Holds the start point, the chance rolls and the status-based extras that the tower kinds share,
 * with the beam and poison launches built on them. The extras read the global statuses at the
 * moment of the call, so a shot in flight keeps what it was given.
 */
#include "units/towers/kinds/TowerShots.hpp"

#include "engine/core/Random.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/EffectPoison.hpp"

namespace GameLogic::Map::Unit::TowerShots {

using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;

engine::Vector3 StartOf(const engine::Ref<engine::Transform>& point, const GameEntity& unit) {
    if (const engine::Transform* t = point.Get())
        return t->position();
    return unit.transform().position();
}

bool RollKnockBack() {
    const float a = GameGlobalData::GetStatus(BuffType::knockbackPercentage);
    // With a status of 0.2, a draw of 0.15 pushes and one of 0.2 does not.
    return a > 0.0f && engine::Random::Global().value() < a;
}

double RollFatalBlow(double damage) {
    // A dodged shot carries 0 and stays a dodge: the blow cannot land on a target that evaded.
    if (damage <= 0.0)
        return damage;
    const float a = GameGlobalData::GetStatus(BuffType::FatalBlowPercentage);
    if (a > 0.0f && engine::Random::Global().value() <= a)
        return kFatalBlowDamage;
    return damage;
}

float SplashDamage(double damage) {
    const float a = GameGlobalData::GetStatus(BuffType::CannonballSplashDamage);
    // A status of 0.25 turns a shell of 80 into a splash of 20; a negative status counts as none.
    return a > 0.0f ? a * static_cast<float>(damage) : 0.0f;
}

double CorrosionDamage(double damage) {
    const float a = GameGlobalData::GetStatus(BuffType::VenomCorrosionDamage);
    return a > 0.0f ? a * damage : 0.0;
}

void LaunchBeam(double damage, std::int32_t damageType, GameEntity& self, GameEntity& target) {
    LaunchHoming<EffectGuangShu>(
        {.path = EffectPath::jiguang, .from = StartOf(self), .damage = damage, .damageType = damageType},
        self, target);
}

void LaunchPoison(double damage, GameEntity& self, GameEntity& target) {
    // Taken without launching, because the corrosion must be in place before Play runs.
    EffectPoison& shot = TakeHoming<EffectPoison>({.path = EffectPath::duyao,
                                                   .from = StartOf(self),
                                                   .damage = damage,
                                                   .damageType = GameEntity::kDamageMagic},
                                                  self, target);
    // Written even when it is 0, or a pooled bottle would keep the corrosion of its last flight.
    shot.CorrosionDamage = CorrosionDamage(damage);
    Launch(shot);
}

}  // namespace GameLogic::Map::Unit::TowerShots
