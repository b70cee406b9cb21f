/*
 * Sets up a tower that shoots one homing arrow at a time and carries two skills. Its turning part
 * is aimed after the base frame step. Damage and type reach the arrow as given, and only the
 * knock-back is decided here.
 */
#include "units/towers/kinds/ThornsTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/tower/ThornsTowerSkills.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void ThornsTower::updateSkill() {
    Tower::updateSkill();
    skills.AddSkill(std::make_shared<ThornsTowerSkillA>(ThornsTowerSkillA::kId, 0, *this));
    skills.AddSkill(std::make_shared<ThornsTowerSkillB>(ThornsTowerSkillB::kId, 0, *this));
}

void ThornsTower::OnFrameUpdate() {
    Tower::OnFrameUpdate();
    TurnToTarget(arrowTransform.Get());
}

void ThornsTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    // Knock-back is rolled once, as the arrow leaves, so a status that changes during the flight
    // no longer alters this arrow.
    TowerShots::LaunchHoming<BaseEffectGuangQiu>({.path = EffectPath::arrow,
                                                  .from = TowerShots::StartOf(self),
                                                  .damage = damage,
                                                  .damageType = damageType,
                                                  .back = TowerShots::RollKnockBack()},
                                                 self, aim);
}

void ThornsTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::shejian);
}

}  // namespace GameLogic::Map::Unit
