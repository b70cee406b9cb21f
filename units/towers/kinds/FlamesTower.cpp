/*
 * Sets up a ground-only tower that shoots a fire line and keeps its nozzle on the target; a shot
 * is taken from TowerShots, filled in and launched.
 */
#include "units/towers/kinds/FlamesTower.hpp"

#include "units/effects/EffectFireLine.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/tower/FieldSkills.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void FlamesTower::updateSkill() {
    Tower::updateSkill();
    skills.AddSkill(std::make_shared<FlamesTowerSkillA>(FlamesTowerSkillA::kId, 0, *this));
}

void FlamesTower::updateAttr() {
    Tower::updateAttr();
    // Has to follow the base call, which could otherwise put flying monsters back in reach.
    findFly = false;
}

void FlamesTower::OnFrameUpdate() {
    Tower::OnFrameUpdate();
    TurnToTarget(rotationT.Get());
}

void FlamesTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    EffectFireLine& shot = TowerShots::Take<EffectFireLine>(EffectPath::fireLine, TowerShots::StartOf(self));
    shot.enemy = &aim;
    shot.self = &self;
    shot.path = std::string(EffectPath::fireLine);
    shot.damage = damage;
    shot.damageType = damageType;
    // Launched last, once target, owner, damage and type are all in place.
    TowerShots::Launch(shot);
}

}  // namespace GameLogic::Map::Unit
