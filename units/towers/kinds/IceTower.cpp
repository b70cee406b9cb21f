/*
 * Turns the base tower into a magic shooter with one skill of its own at level 0. Each set-up
 * override runs the base step first and then adds its part. A shot passes the damage and type it
 * is given straight to a homing spike, without knock-back or delay.
 */
#include "units/towers/kinds/IceTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/tower/AreaStrikeSkills.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void IceTower::updateSkill() {
    Tower::updateSkill();
    skills.AddSkill(std::make_shared<IceTowerSkillA>(IceTowerSkillA::kId, 0, *this));
}

void IceTower::Init() {
    Tower::Init();
    // Set after the base step, so magic stands whatever type that step leaves.
    DamageType = kDamageMagic;
}

void IceTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    TowerShots::LaunchHoming<BaseEffectGuangQiu>({.path = EffectPath::bingci,
                                                  .from = TowerShots::StartOf(self),
                                                  .damage = damage,
                                                  .damageType = damageType},
                                                 self, aim);
}

void IceTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::sou);
}

}  // namespace GameLogic::Map::Unit
