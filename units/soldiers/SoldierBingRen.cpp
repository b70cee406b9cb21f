/*
 * Gives the ranged soldier its numbers and its two-part hit: direct damage, then a spike carrying
 * the same damage and type.
 */
#include "units/soldiers/SoldierBingRen.hpp"

#include "units/effects/EffectBingZhui.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void SoldierBingRen::updateAttr() {
    // Defenses are not named, so they stay 0, and the dodge is rolled at step 2, well before the
    // hit at step 20.
    applyStats({.id = 1001,
                .element = 3,
                .hp = 100,
                .minAttack = 10,
                .maxAttack = 30,
                .attackInterval = 30,
                .attackTime = 20,
                .attackRange = 6,
                .findTargetRange = 8,
                .damageType = kDamageMagic});
}

void SoldierBingRen::createAttackEffect(double damage, int damageType, GameEntity&, GameEntity& aim) {
    aim.SetDamage(damage, damageType, 0);
    // The spike is placed even if the direct damage has just killed the target; after a dodge it
    // carries 0.
    auto& spike = TowerShots::Take<EffectBingZhui>(EffectPath::bingrenbingci, aim.transform().position());
    spike.enemy = &aim;
    spike.path = std::string(EffectPath::bingrenbingci);
    spike.damage = damage;
    spike.damageType = damageType;
    TowerShots::Launch(spike);
}

}  // namespace GameLogic::Map::Unit
