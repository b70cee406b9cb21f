/*
 * Runs a turret on numbers copied from another unit. Init copies them and goes idle, the idle step
 * picks a target and starts the attack once it is within reach, and AttackTarget sends the beam.
 * Later changes of the source's numbers reach the turret only through another updateAttr.
 */
#include "units/towers/kinds/BeamSmall.hpp"

#include "game/control/GameControl.hpp"
#include "game/level/Level.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void BeamSmall::Init() {
    updateAttr();
    SetIdel();
}

void BeamSmall::updateAttr() {
    // These three are set before the source check, so they hold for a turret without a source too;
    // its other numbers then stay as they were.
    set_speed(0.0f);
    isDead = false;
    bodySize = kBodySize;
    const GameEntity* from = t.Get();
    if (from == nullptr)
        return;
    minAttack = from->minAttack;
    maxAttack = from->maxAttack;
    defense = from->defense;
    magicDefense = from->magicDefense;
    attackInterval = from->attackInterval;
    attackTime = from->attackTime;
    attackDodgeTime = from->attackDodgeTime;
    attackRange = from->attackRange;
    findTargetRange = from->findTargetRange;
    dodge = from->dodge;
}

void BeamSmall::idleHandler() {
    target = FindTarget();
    const GameEntity* aim = target.Get();
    if (aim == nullptr || aim->isDead)
        return;
    // Finding and firing use separate ranges: with findTargetRange 5 and attackRange 3, a monster
    // at distance 4 becomes the target but is not attacked yet.
    if (engine::Vector3::Distance(aim->transform().position(), transform().position()) <= attackRange)
        SetAttack();
}

GameEntity* BeamSmall::FindTarget() {
    return Tower::NearestMonster(GameLogic::Control::GameControl::currentLevel(), transform().position(),
                                 findTargetRange, true);
}

// The towers' shot value with the element of the unit the turret serves.
double BeamSmall::GetAttack() {
    const GameEntity* from = t.Get();
    return Tower::ShotValue(minAttack, maxAttack, from != nullptr ? from->WuXingID : WuXingID, target.Get());
}

void BeamSmall::AttackTarget() {
    GameEntity* aim = target.Get();
    if (aim == nullptr)
        return;
    // A dodged attack still shows its beam, with damage 0.
    TowerShots::LaunchBeam(_attackIsDodged ? 0.0 : GetAttack(), kDamagePhysical, *this, *aim);
}

}  // namespace GameLogic::Map::Unit
