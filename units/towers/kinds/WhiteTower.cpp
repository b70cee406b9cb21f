/*
 * Sets the tower's id and damage type around the shared setup, then passes each attack unchanged
 * to the shared beam launcher.
 */
#include "units/towers/kinds/WhiteTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void WhiteTower::Init() {
    // Assigned before the base call, so the shared setup already runs under this id.
    id = 10062;
    Tower::Init();
    DamageType = kDamageMagic;
}

void WhiteTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    TowerShots::LaunchBeam(damage, damageType, self, aim);
}

void WhiteTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::guangshufashe);
}

}  // namespace GameLogic::Map::Unit
