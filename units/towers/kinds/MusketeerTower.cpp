/*
 * Splits each shot into two homing bullets and carries two skills. After the base step of a frame,
 * both turning parts are aimed at the target. Damage is halved per bullet, while start point and
 * knock-back are worked out for each one separately.
 */
#include "units/towers/kinds/MusketeerTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/tower/MusketeerTowerSkills.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void MusketeerTower::updateSkill() {
    Tower::updateSkill();
    skills.AddSkill(std::make_shared<MusketeerTowerSkillA>(MusketeerTowerSkillA::kId, 0, *this));
    skills.AddSkill(std::make_shared<MusketeerTowerSkillB>(MusketeerTowerSkillB::kId, 0, *this));
}

void MusketeerTower::OnFrameUpdate() {
    Tower::OnFrameUpdate();
    TurnToTarget(arrowTransform1.Get());
    TurnToTarget(arrowTransform2.Get());
}

void MusketeerTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    // A shot of 40 leaves as two bullets of 20. With a knock-back chance of 0.3 both push in 9
    // shots of 100, and at least one does in 51. A muzzle missing from the model makes its bullet
    // start at the tower's own position.
    for (const engine::Ref<engine::Transform>* muzzle : {&attackStartPos1, &attackStartPos2}) {
        TowerShots::LaunchHoming<BaseEffectGuangQiu>({.path = EffectPath::zidan,
                                                      .from = TowerShots::StartOf(*muzzle, *this),
                                                      .damage = damage * 0.5,
                                                      .damageType = damageType,
                                                      .back = TowerShots::RollKnockBack()},
                                                     self, aim);
    }
}

void MusketeerTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::huoqiang);
}

}  // namespace GameLogic::Map::Unit
