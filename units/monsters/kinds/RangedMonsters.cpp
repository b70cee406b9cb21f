/*
 * Gives each ranged kind its reach and its projectile. The Init methods run Enemy::Init first and
 * then SetReach, so the kind's own reach is the one that stays. On an attack, createAttackEffect
 * passes the damage on to a MonsterShots launcher, and the choice of launcher and effect path is
 * what sets the kinds apart.
 */
#include "units/monsters/kinds/RangedMonsters.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/monsters/kinds/MonsterShots.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Control::GameControl;
using GameLogic::Data::SoundName;

namespace {

// Both ranges get the same value, so a target found at the edge of the search is already within
// attack range and needs no approach. Call it after Enemy::Init, or the base setup may overwrite
// the reach.
void SetReach(Enemy& monster, float range) {
    monster.attackRange = range;
    monster.findTargetRange = range;
}

// The muzzle `i` of a list set in the template, or the unit's AttackStartPos when it has none.
const engine::Ref<engine::Transform>& Muzzle(const std::vector<engine::Ref<engine::Transform>>& muzzles,
                                             std::size_t i, const GameEntity& unit) {
    // The index is tested before the list is read, so a short or empty list is allowed: with one
    // muzzle set, index 0 gives that muzzle and index 1 gives AttackStartPos. The result refers to
    // a member of the unit or its list, not to a copy.
    return i < muzzles.size() && muzzles[i].Get() != nullptr ? muzzles[i] : unit.AttackStartPos;
}

}  // namespace

void BianFuGuaiMonster::Init() {
    Enemy::Init();
    SetReach(*this, 5.0f);
}

void BianFuGuaiMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    MonsterShots::Bolt(EffectPath::shengbo, self.AttackStartPos, damage, damageType, self, aim);
}

void ShuGuaiMonster::Init() {
    // The reference may be empty; the monster then simply has no ball to hide and the setup goes
    // on.
    if (engine::GameObject* ball = qiu.Get())
        ball->SetActive(false);
    Enemy::Init();
    SetReach(*this, 8.0f);
}

void ShuGuaiMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    MonsterShots::Shell(EffectPath::shuqiu, damage, damageType, self, aim);
}

void TouShiCheMonster::Init() {
    Enemy::Init();
    SetReach(*this, 6.0f);
}

// Uses the same effect path as ShuGuaiMonster, so a change to that effect shows on both kinds.
void TouShiCheMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    MonsterShots::Shell(EffectPath::shuqiu, damage, damageType, self, aim);
}

void HuoJianCheMonster::Init() {
    Enemy::Init();
    SetReach(*this, 10.0f);
}

void HuoJianCheMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    MonsterShots::Shell(EffectPath::huojiandan, damage, damageType, self, aim);
}

void SiZuJiGuangPaoMonster::Init() {
    Enemy::Init();
    SetReach(*this, 10.0f);
}

void SiZuJiGuangPaoMonster::createAttackEffect(double damage, int damageType, GameEntity& self,
                                               GameEntity& aim) {
    MonsterShots::Shell(EffectPath::jiguanpaodan, damage, damageType, self, aim);
}

void SiZuJiGuangPaoMonster::PlayAttackSound() {
    GameControl::playSound(SoundName::qiangsheng);
}

void SiZuTanKeMonster::Init() {
    Enemy::Init();
    SetReach(*this, 10.0f);
}

void SiZuTanKeMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    MonsterShots::Beam(self.AttackStartPos, damage, damageType, self, aim);
}

void SiZuTanKeMonster::PlayAttackSound() {
    GameControl::playSound(SoundName::tankepao);
}

void RobotMonster::Init() {
    Enemy::Init();
    SetReach(*this, 7.0f);
}

// The damage is split over two separate shots: an attack of 40 sends two beams of 20. If a muzzle
// is not set, its beam leaves from AttackStartPos, so the full damage is still sent out.
void RobotMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    MonsterShots::Beam(Muzzle(attackPos, 0, self), damage * 0.5, damageType, self, aim);
    MonsterShots::Beam(Muzzle(attackPos, 1, self), damage * 0.5, damageType, self, aim);
}

}  // namespace GameLogic::Map::Unit
