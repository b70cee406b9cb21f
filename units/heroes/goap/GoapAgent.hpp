#pragma once

#include "units/heroes/goap/GoapAgentBase.hpp"

// The planner agent for any unit that is its own data provider: it steps itself once per
// rendered frame rather than waiting for a unit's logic step.
class GoapAgent final : public GameLogic::Map::Unit::GoapAgentBase {
public:
    GoapAgent() = default;

protected:
    void Update() override { OnFrameUpdate(); }
};
