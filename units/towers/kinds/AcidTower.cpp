/*
 * Sets up a tower that shoots a stream effect; skills and attributes extend the Tower versions,
 * while a shot is an effect taken from TowerShots, filled in and launched.
 */
#include "units/towers/kinds/AcidTower.hpp"

#include "units/effects/EffectFireLineA.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/tower/FieldSkills.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void AcidTower::updateSkill() {
    Tower::updateSkill();
    skills.AddSkill(std::make_shared<AcidTowerSkillA>(AcidTowerSkillA::kId, 0, *this));
}

void AcidTower::updateAttr() {
    Tower::updateAttr();
    // Set after the base call, so it holds whatever Tower::updateAttr gives findFly.
    findFly = false;
}

void AcidTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    EffectFireLineA& shot = TowerShots::Take<EffectFireLineA>(EffectPath::tuxi, TowerShots::StartOf(self));
    shot.enemy = &aim;
    shot.self = &self;
    shot.path = std::string(EffectPath::tuxi);
    shot.damage = damage;
    shot.damageType = damageType;
    TowerShots::Launch(shot);
}

}  // namespace GameLogic::Map::Unit
