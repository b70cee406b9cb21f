#pragma once

#include "units/effects/ReachingLine.hpp"

namespace GameLogic::Map::Unit {

// A line from the killing sword to one tower, for show: it deals nothing and goes out as soon as
// its tower is gone.
class EffectShaLuJianLine final : public ReachingLine {
public:
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareLineFields<EffectShaLuJianLine>(fields);
    }

protected:
    void Reached(GameEntity&) override {}
};

}  // namespace GameLogic::Map::Unit
