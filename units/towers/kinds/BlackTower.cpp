/*
 * Fixes the tower's id and damage type and fires beams through TowerShots.
 */
#include "units/towers/kinds/BlackTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void BlackTower::Init() {
    // The id is set before Tower::Init so the base works with it; DamageType comes after, so the
    // base cannot overwrite it.
    id = 10061;
    Tower::Init();
    DamageType = kDamageMagic;
}

void BlackTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    TowerShots::LaunchBeam(damage, damageType, self, aim);
}

void BlackTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::guangshufashe);
}

}  // namespace GameLogic::Map::Unit
