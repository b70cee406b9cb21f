/*
 * Changes a unit's combat numbers for a time and takes the change back by subtraction. Each
 * applyChange records the difference it makes, and undoChange subtracts that difference instead of
 * writing back the saved originals, so changes made by others in the meantime survive. An undo is
 * therefore valid only after its own apply, and both need a target, which they dereference
 * untested.
 */
#include "units/heroes/HeroBuffs.hpp"

#include <algorithm>

#include "units/base/GameEntity.hpp"
#include "units/heroes/HeroEffectPath.hpp"

namespace GameLogic::Map::Unit {

void HeroAddHpAttackBuff::run() {
    Buff::run();
    ApplyChange();
    ShowMarker(HeroEffectPath::heroAddHpAttack);
}

void HeroAddHpAttackBuff::applyChange() {
    GameEntity& t = *target;
    minAttack = t.minAttack;
    maxAttack = t.maxAttack;
    attackRange = t.attackRange;
    // The change equals the current value, which doubles it: 30 records 30 and becomes 60.
    _minAttackChange = t.minAttack;
    _maxAttackChange = t.maxAttack;
    _rangeChange = kAddRange;
    t.minAttack += _minAttackChange;
    t.maxAttack += _maxAttackChange;
    t.attackRange += _rangeChange;
}

void HeroAddHpAttackBuff::undoChange() {
    GameEntity& t = *target;
    t.minAttack -= _minAttackChange;
    t.maxAttack -= _maxAttackChange;
    t.attackRange -= _rangeChange;
}

void HeroAssaultBuff::run() {
    Buff::run();
    ApplyChange();
    ShowMarker(HeroEffectPath::suolian);
}

void HeroAssaultBuff::applyChange() {
    GameEntity& t = *target;
    originalDefend = t.defense;
    originalMagicDefend = t.magicDefense;
    originalSpeed = t.speed();
    originalMinAttack = t.minAttack;
    originalMaxAttack = t.maxAttack;
    const std::int32_t defense = std::min(100, 2 * t.defense);
    const std::int32_t magicDefense = std::min(100, 2 * t.magicDefense);
    // The difference is taken after the cap: defence 20 becomes 40 and records 20, while 70
    // becomes 100 and records 30.
    _defenseChange = defense - t.defense;
    _magicDefenseChange = magicDefense - t.magicDefense;
    t.defense = defense;
    t.magicDefense = magicDefense;
    // set_speed keeps the speed at 0 or more; the change is what it really made.
    t.set_speed(t.speed() + addSpeed);
    _speedChange = t.speed() - originalSpeed;
    // At a factor of 1.5, a bound of 30 records 15 and becomes 45.
    _minAttackChange = t.minAttack * addAttack - t.minAttack;
    _maxAttackChange = t.maxAttack * addAttack - t.maxAttack;
    t.minAttack += _minAttackChange;
    t.maxAttack += _maxAttackChange;
}

void HeroAssaultBuff::undoChange() {
    GameEntity& t = *target;
    t.defense -= _defenseChange;
    t.magicDefense -= _magicDefenseChange;
    t.set_speed(t.speed() - _speedChange);
    t.minAttack -= _minAttackChange;
    t.maxAttack -= _maxAttackChange;
}

}  // namespace GameLogic::Map::Unit
