#pragma once

#include "engine/core/Behaviour.hpp"

namespace GameLogic::Map::Unit {

// Orders scene objects by name, so a list of them can be sorted the same way on every run.
class Transfer final : public engine::Behaviour {
public:
    Transfer() = default;

    // 1 when this object's name sorts after the other's, -1 when before, 0 when equal, by byte
    // (ordinal) comparison; every object sorts after none.
    int CompareTo(const Transfer* other) const;
};

}  // namespace GameLogic::Map::Unit
