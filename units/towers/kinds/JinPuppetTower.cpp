/*
 * Sets up a magic tower whose shot is a beam and whose single skill keeps soldiers. Base set-up
 * runs before the tower's own. A moved rally flag is passed to the skill in place 0 of the slot.
 */
#include "units/towers/kinds/JinPuppetTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/skills/tower/SoldierKeepingSkills.hpp"
#include "units/towers/kinds/TowerShots.hpp"
#include "units/towers/kinds/TowerSkillHooks.hpp"

namespace GameLogic::Map::Unit {

void JinPuppetTower::updateSkill() {
    Tower::updateSkill();
    skills.AddSkill(std::make_shared<JinPuppetSkillA>(JinPuppetSkillA::kId, 0, *this));
}

void JinPuppetTower::Init() {
    Tower::Init();
    DamageType = kDamageMagic;
}

void JinPuppetTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    // The fatal blow is rolled before launch, so the beam already carries its final damage.
    TowerShots::LaunchBeam(TowerShots::RollFatalBlow(damage), damageType, self, aim);
}

void JinPuppetTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::guangshufashe);
}

void JinPuppetTower::RallPointChange() {
    MoveKeptSoldiers(skills, 0);
}

}  // namespace GameLogic::Map::Unit
