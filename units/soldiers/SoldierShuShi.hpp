#pragma once

#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Map::Unit {

// 1008, the warlock: light arrows at monsters (flying ones too); with no monster in reach it
// heals the nearest wounded soldier of another kind.
class SoldierShuShi : public Soldier {
public:
    // The current target is a soldier to heal.
    bool addHp = false;

    void updateAttr() override;
    GameEntity* FindTarget() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& target) override;
};

}  // namespace GameLogic::Map::Unit
