#pragma once

#include "units/base/UnitAnimation.hpp"

namespace GameLogic::Map::Unit {

// The soldiers' animation player: the unit states plus the skill state "skill1".
class SoldierAnimation : public UnitAnimation {
public:
    static constexpr const char* kSkill1 = "skill1";

    // Plays "skill1" on layer 0 from its start.
    virtual void playSkill1();
};

}  // namespace GameLogic::Map::Unit
