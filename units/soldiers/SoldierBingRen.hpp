#pragma once

#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Map::Unit {

// 1001, the ice-man of the ice-man skill: its hit lands at once and again when the ice spike it
// leaves on the target ends.
class SoldierBingRen : public Soldier {
public:
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& target) override;
};

}  // namespace GameLogic::Map::Unit
