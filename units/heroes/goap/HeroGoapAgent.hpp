#pragma once

#include "units/heroes/goap/GoapAgentBase.hpp"

namespace GameLogic::Map::Unit {

// The planner agent of a hero. The hero steps it (OnFrameUpdate) from its own logic step, so
// the plan runs on the battle's clock and stops with it.
class HeroGoapAgent : public GoapAgentBase {
public:
    HeroGoapAgent() = default;
};

}  // namespace GameLogic::Map::Unit
