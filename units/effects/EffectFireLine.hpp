#pragma once

#include <cstdint>

#include "units/effects/ReachingLine.hpp"

namespace GameLogic::Map::Unit {

// A flame line from the muzzle to the target; the damage lands when the line's life is over,
// none when the target is gone first.
class EffectFireLine final : public ReachingLine {
public:
    double damage = 0.0;
    std::int32_t damageType = 0;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareLineFields<EffectFireLine>(fields);
    }

protected:
    void Reached(GameEntity& target) override;
};

}  // namespace GameLogic::Map::Unit
