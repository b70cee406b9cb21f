/*
 * Fires each attack as two homing shots, keeps both moving parts aimed and registers the tower's
 * two skills. The order of registration is shared state between methods: updateSkill fills the
 * skill list, and RallPointChange later picks its skill from that list by position.
 */
#include "units/towers/kinds/VineTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/tower/AreaStrikeSkills.hpp"
#include "units/skills/tower/SoldierKeepingSkills.hpp"
#include "units/towers/kinds/TowerShots.hpp"
#include "units/towers/kinds/TowerSkillHooks.hpp"

namespace GameLogic::Map::Unit {

void VineTower::updateSkill() {
    Tower::updateSkill();
    // Keep this order: RallPointChange addresses VineTowerSkillB as position 1, counting from
    // zero, so a skill put ahead of it would receive the flag's move instead.
    skills.AddSkill(std::make_shared<VineTowerSkillA>(VineTowerSkillA::kId, 0, *this));
    skills.AddSkill(std::make_shared<VineTowerSkillB>(VineTowerSkillB::kId, 0, *this));
}

void VineTower::OnFrameUpdate() {
    Tower::OnFrameUpdate();
    TurnToTarget(arrowTransform1.Get());
    TurnToTarget(arrowTransform2.Get());
}

void VineTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    // A damage of 100 leaves as two shots of 50, so the full amount needs both to hit. The
    // knock-back roll sits inside the loop, so one arrow may push differently from the other.
    for (const engine::Ref<engine::Transform>* muzzle : {&attackStartPos1, &attackStartPos2}) {
        TowerShots::LaunchHoming<BaseEffectGuangQiu>({.path = EffectPath::arrow,
                                                      .from = TowerShots::StartOf(*muzzle, *this),
                                                      .damage = damage * 0.5,
                                                      .damageType = damageType,
                                                      .back = TowerShots::RollKnockBack()},
                                                     self, aim);
    }
}

void VineTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::shejian);
}

void VineTower::RallPointChange() {
    MoveKeptSoldiers(skills, 1);
}

}  // namespace GameLogic::Map::Unit
