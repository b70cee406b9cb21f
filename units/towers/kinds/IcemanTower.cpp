/*
 * Sets up a magic tower that shoots homing spikes and owns one soldier-keeping skill. The skill
 * joins the slot at level 0 once the base step has run. When the rally flag moves, the tower moves
 * no soldier itself but hands the change to that skill.
 */
#include "units/towers/kinds/IcemanTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/tower/SoldierKeepingSkills.hpp"
#include "units/towers/kinds/TowerShots.hpp"
#include "units/towers/kinds/TowerSkillHooks.hpp"

namespace GameLogic::Map::Unit {

void IcemanTower::updateSkill() {
    Tower::updateSkill();
    skills.AddSkill(std::make_shared<IcemanTowerSkillA>(IcemanTowerSkillA::kId, 0, *this));
}

void IcemanTower::Init() {
    Tower::Init();
    DamageType = kDamageMagic;
}

void IcemanTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    TowerShots::LaunchHoming<BaseEffectGuangQiu>({.path = EffectPath::bingci,
                                                  .from = TowerShots::StartOf(self),
                                                  .damage = damage,
                                                  .damageType = damageType},
                                                 self, aim);
}

void IcemanTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::sou);
}

void IcemanTower::RallPointChange() {
    // 0 is a place in the slot's list, not a skill id or level: a skill added ahead of this one
    // would be asked instead.
    MoveKeptSoldiers(skills, 0);
}

}  // namespace GameLogic::Map::Unit
