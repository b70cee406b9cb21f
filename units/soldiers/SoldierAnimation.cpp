/*
 * Starts the clip that Soldier::SetSkill requests on entering the skill state.
 */
#include "units/soldiers/SoldierAnimation.hpp"

namespace GameLogic::Map::Unit {

void SoldierAnimation::playSkill1() {
    playAction(kSkill1, 0, 0);
}

}  // namespace GameLogic::Map::Unit
