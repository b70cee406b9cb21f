/*
 * Sets up a magic beam tower with two skills, both added at level 0 after the base step and in a
 * fixed order, A before B.
 */
#include "units/towers/kinds/ReflectionDamageTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/skills/tower/ReflectionDamageSkills.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void ReflectionDamageTower::updateSkill() {
    Tower::updateSkill();
    skills.AddSkill(std::make_shared<ReflectionDamageSkillA>(ReflectionDamageSkillA::kId, 0, *this));
    skills.AddSkill(std::make_shared<ReflectionDamageSkillB>(ReflectionDamageSkillB::kId, 0, *this));
}

void ReflectionDamageTower::Init() {
    Tower::Init();
    DamageType = kDamageMagic;
}

void ReflectionDamageTower::createAttackEffect(double damage, int damageType, GameEntity& self,
                                               GameEntity& aim) {
    // A shot of 0 passes the roll unchanged, while a positive one leaves either as it came or as
    // kFatalBlowDamage, never in between.
    TowerShots::LaunchBeam(TowerShots::RollFatalBlow(damage), damageType, self, aim);
}

void ReflectionDamageTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::guangshufashe);
}

}  // namespace GameLogic::Map::Unit
