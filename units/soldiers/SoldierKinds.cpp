/*
 * Gives five soldier kinds their numbers through applyStats and lets two of them hit with a homing
 * projectile. Each updateAttr fills one stats record, and a field not named there keeps the
 * record's own default. The kinds without a createAttackEffect override keep the hit of the base
 * soldier.
 */
#include "units/soldiers/SoldierKinds.hpp"

#include "units/effects/EffectPath.hpp"

namespace GameLogic::Map::Unit {

namespace {
// Element ids, within the 1 to 5 range that Tower::ShotValue accepts for its element term.
constexpr std::int32_t kWood = 2;
constexpr std::int32_t kEarth = 5;
}  // namespace

// The search radius of 5 exceeds the attack range of 2, so a monster 4 away can be chosen before
// it can be struck.
void SoldierZhanShi::updateAttr() {
    applyStats({.id = 1004,
                .element = kEarth,
                .hp = 80,
                .minAttack = 10,
                .maxAttack = 15,
                .attackInterval = 30,
                .attackTime = 10,
                .attackRange = 2,
                .findTargetRange = 5});
}

void SoldierYeManRen::updateAttr() {
    applyStats({.id = 1005,
                .element = kEarth,
                .hp = 150,
                .minAttack = 16,
                .maxAttack = 25,
                .defense = 10,
                .attackInterval = 30,
                .attackTime = 10,
                .attackRange = 1,
                .findTargetRange = 5});
}

void SoldierShengJianShi::updateAttr() {
    applyStats({.id = 1006,
                .element = kEarth,
                .hp = 200,
                .minAttack = 20,
                .maxAttack = 35,
                .defense = 30,
                .magicDefense = 10,
                .attackInterval = 30,
                .attackTime = 10,
                .attackRange = 1,
                .findTargetRange = 5});
}

// Search radius and attack range are both 8, so the search does not extend past the attack range.
void SoldierMoFaShi::updateAttr() {
    applyStats({.id = 1007,
                .element = kEarth,
                .hp = 120,
                .minAttack = 30,
                .maxAttack = 50,
                .magicDefense = 50,
                .attackInterval = 45,
                .attackTime = 10,
                .attackRange = 8,
                .findTargetRange = 8,
                .damageType = kDamageMagic,
                .findFly = true});
}

// The damage arrives already settled; only the projectile is chosen here. launchHoming runs on
// this soldier, so the self argument is not needed.
void SoldierMoFaShi::createAttackEffect(double damage, int damageType, GameEntity&, GameEntity& aim) {
    launchHoming(EffectPath::guangjian, damage, damageType, aim);
}

// findFly is not named here, unlike in SoldierMoFaShi, so the record's default decides about
// flying monsters.
void SoldierShuYao::updateAttr() {
    applyStats({.id = 1003,
                .element = kWood,
                .hp = 100,
                .minAttack = 10,
                .maxAttack = 30,
                .attackInterval = 30,
                .attackTime = 4,
                .attackRange = 6,
                .findTargetRange = 8,
                .damageType = kDamageMagic});
}

void SoldierShuYao::createAttackEffect(double damage, int damageType, GameEntity&, GameEntity& aim) {
    launchHoming(EffectPath::feihua, damage, damageType, aim);
}

}  // namespace GameLogic::Map::Unit
