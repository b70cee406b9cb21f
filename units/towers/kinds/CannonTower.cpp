/*
 * Sets up a ground-only tower that fires shells through TowerShots.
 */
#include "units/towers/kinds/CannonTower.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/EffectPaoDan.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void CannonTower::updateAttr() {
    Tower::updateAttr();
    findFly = false;
}

// The damage type handed in is not passed on to LaunchShell, so a caller cannot change the shell's
// type through this argument.
void CannonTower::createAttackEffect(double damage, int /*damageType*/, GameEntity& self, GameEntity& aim) {
    TowerShots::LaunchShell<EffectPaoDan>(EffectPath::paodan, damage, self, aim);
}

void CannonTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::huopao);
}

}  // namespace GameLogic::Map::Unit
