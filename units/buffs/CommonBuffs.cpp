/*
 * Implements the shared buffs in two patterns: tick buffs act in UpdateEffect, attribute buffs
 * call ApplyChange from run. Buff::run comes first because it resets the counters and flags.
 * applyChange and undoChange use target unchecked, since Buff calls them only while it is set.
 */
#include "units/buffs/CommonBuffs.hpp"

#include <algorithm>

#include "units/base/GameEntity.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/PlayVisual.hpp"

namespace GameLogic::Map::Unit {

void AddHealthOverTimeBuff::run() {
    Buff::run();
    ShowMarker(EffectPath::huixue);
}

void AddHealthOverTimeBuff::UpdateEffect() {
    GameEntity* t = target.Get();
    if (t == nullptr || t->isDead)
        return;
    // The cap cuts the last heal short: 95 + 10 with maxHp 100 gives 100.
    t->set_hp(std::min(t->maxHp, t->hp() + addHp));
}

void AddManaOverTimeBuff::run() {
    Buff::run();
    ShowMarker(EffectPath::huilan);
}

void AddManaOverTimeBuff::UpdateEffect() {
    GameEntity* t = target.Get();
    if (t == nullptr || t->isDead)
        return;
    t->set_mp(std::min(t->maxMp, t->mp() + addMp));
}

void AddHealthOnceBuff::run() {
    Buff::run();
    GameEntity* t = target.Get();
    if (t == nullptr || t->isDead)
        return;
    // No marker is shown here, as the sparkle sent is itself the visual. The applier may be gone,
    // so self is passed as a pointer that can be null.
    SendHeal(EffectPath::huixue, *t, self.Get(), addHp, GameEntity::kDamagePhysical);
}

void AddAttackSpeedBuff::run() {
    Buff::run();
    ApplyChange();
    ShowMarker(EffectPath::jiagongsu);
}

void AddAttackSpeedBuff::applyChange() {
    GameEntity& t = *target;
    // An interval of 0 or less would make the unit strike every frame or never restart its cycle.
    const std::int32_t faster = std::max(t.attackInterval - addSpeed, 1);
    // The difference made is stored, not addSpeed: an interval of 5 with addSpeed 10 becomes 1, so
    // _change is -4 and undoing gives 5 again.
    _change = faster - t.attackInterval;
    t.attackInterval = faster;
}

void AddAttackSpeedBuff::undoChange() {
    target->attackInterval -= _change;
}

void AddShieldBuff::run() {
    Buff::run();
    ApplyChange();
    ShowMarker(EffectPath::dun);
}

void AddShieldBuff::applyChange() {
    GameEntity& t = *target;
    const std::int32_t defense = std::clamp(t.defense + addDefense, 0, 100);
    const std::int32_t magicDefense = std::clamp(t.magicDefense + addDefense, 0, 100);
    // Each defence needs its own difference because each clamps alone: with addDefense 10, 95
    // gains 5 while 40 gains 10.
    _defenseChange = defense - t.defense;
    _magicDefenseChange = magicDefense - t.magicDefense;
    t.defense = defense;
    t.magicDefense = magicDefense;
}

void AddShieldBuff::undoChange() {
    target->defense -= _defenseChange;
    target->magicDefense -= _magicDefenseChange;
}

void AddAttackSpeedDebuff::run() {
    Buff::run();
    ApplyChange();
    ShowMarker(EffectPath::jiangongsu);
}

void AddAttackSpeedDebuff::applyChange() {
    // Copied so that the undo matches what was added even if addSpeed is altered while the buff
    // runs.
    _change = addSpeed;
    target->attackInterval += _change;
}

void AddAttackSpeedDebuff::undoChange() {
    target->attackInterval -= _change;
}

void SubDefenseDebuff::run() {
    Buff::run();
    ApplyChange();
    ShowMarker(EffectPath::jianfangyu);
}

void SubDefenseDebuff::applyChange() {
    GameEntity& t = *target;
    const std::int32_t defense = std::max(t.defense - subNum, 0);
    const std::int32_t magicDefense = std::max(t.magicDefense - subNum, 0);
    // Zero or negative: defense 10 with subNum 15 drops to 0 and stores -10, which undoChange
    // subtracts to return to 10.
    _defenseChange = defense - t.defense;
    _magicDefenseChange = magicDefense - t.magicDefense;
    t.defense = defense;
    t.magicDefense = magicDefense;
}

void SubDefenseDebuff::undoChange() {
    target->defense -= _defenseChange;
    target->magicDefense -= _magicDefenseChange;
}

void CorrosionDebuff::run() {
    Buff::run();
    ShowMarker(EffectPath::fushi);
}

void CorrosionDebuff::UpdateEffect() {
    GameEntity* t = target.Get();
    if (t == nullptr || t->isDead)
        return;
    // The hit may kill the unit and finish this buff within its own tick, so nothing may use the
    // target after it.
    t->SetDamage(damage, GameEntity::kDamageMagic, 0);
}

void SamanAddSpeedBuff::run() {
    Buff::run();
    ApplyChange();
    ShowMarker(EffectPath::jiansudu);
}

void SamanAddSpeedBuff::applyChange() {
    // Read anew at each application: if a recomputation sets the speed to 3, the buff then adds 3,
    // not the amount it added before.
    originalSpeed = target->speed();
    target->set_speed(target->speed() + originalSpeed);
}

void SamanAddSpeedBuff::undoChange() {
    target->set_speed(target->speed() - originalSpeed);
}

}  // namespace GameLogic::Map::Unit
