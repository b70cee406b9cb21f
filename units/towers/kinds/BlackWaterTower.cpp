/*
 * Sets up a tower whose shots are homing bubbles. Attributes and skills extend the Tower versions,
 * the frame step turns the pot, and each shot passes on the damage and type it is handed.
 */
#include "units/towers/kinds/BlackWaterTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/tower/AreaStrikeSkills.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void BlackWaterTower::updateSkill() {
    Tower::updateSkill();
    skills.AddSkill(std::make_shared<BlackWaterTowerSkillA>(BlackWaterTowerSkillA::kId, 0, *this));
}

void BlackWaterTower::updateAttr() {
    // The base call comes first because the two values below must replace whatever it sets.
    Tower::updateAttr();
    DamageType = kDamageMagic;
    findFly = false;
}

void BlackWaterTower::OnFrameUpdate() {
    Tower::OnFrameUpdate();
    // Turning after the base step makes the pot follow the target as that step left it.
    TurnToTarget(paoTransform.Get());
}

void BlackWaterTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    TowerShots::LaunchHoming<EffectShuiPao>({.path = EffectPath::shuipao,
                                             .from = TowerShots::StartOf(self),
                                             .damage = damage,
                                             .damageType = damageType},
                                            self, aim);
}

void BlackWaterTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::shuipao);
}

}  // namespace GameLogic::Map::Unit
