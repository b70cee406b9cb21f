/*
 * Sets up a ground-only tower that lobs shells, carries one skill and keeps its launcher turned to
 * the target.
 */
#include "units/towers/kinds/MissileTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/EffectPaoDan.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/tower/MissileTowerSkillA.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void MissileTower::updateSkill() {
    Tower::updateSkill();
    skills.AddSkill(std::make_shared<MissileTowerSkillA>(MissileTowerSkillA::kId, 0, *this));
}

void MissileTower::updateAttr() {
    Tower::updateAttr();
    // Has to follow the base call, which could otherwise put its own value back.
    findFly = false;
}

void MissileTower::OnFrameUpdate() {
    Tower::OnFrameUpdate();
    TurnToTarget(rotationT.Get());
}

void MissileTower::createAttackEffect(double damage, int /*damageType*/, GameEntity& self, GameEntity& aim) {
    // The damage type passed in is ignored, since LaunchShell stamps each shell physical and works
    // out its splash from the same damage.
    TowerShots::LaunchShell<EffectMissileTower>(EffectPath::paodan1, damage, self, aim);
}

void MissileTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::huopao);
}

}  // namespace GameLogic::Map::Unit
