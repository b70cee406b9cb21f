#pragma once

#include "units/base/GameEntity.hpp"

namespace GameLogic::Map::Unit {

// A unit with the base's behaviour only: a stand-in for monsters in hand-made test layouts.
class TestEnemy : public GameEntity {
public:
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<TestEnemy>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
