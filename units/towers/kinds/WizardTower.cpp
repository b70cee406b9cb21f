/*
 * Adjusts the shared attributes to a magic attack on ground targets only, and launches each attack
 * as poison.
 */
#include "units/towers/kinds/WizardTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void WizardTower::updateAttr() {
    Tower::updateAttr();
    // Both values are set after the base call, so they replace whatever it assigned each time the
    // attributes are updated.
    DamageType = kDamageMagic;
    findFly = false;
}

void WizardTower::OnFrameUpdate() {
    Tower::OnFrameUpdate();
    TurnToTarget(paoTransform.Get());
}

// The damage type is left unnamed because LaunchPoison takes none.
void WizardTower::createAttackEffect(double damage, int /*damageType*/, GameEntity& self, GameEntity& aim) {
    TowerShots::LaunchPoison(damage, self, aim);
}

void WizardTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::shuipao);
}

}  // namespace GameLogic::Map::Unit
