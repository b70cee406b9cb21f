#pragma once

#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The fire line's mortar: a physical shell a shot that lands where its target stood and splashes
// by the splash status; it cannot reach flying monsters.
class CannonTower final : public Tower {
public:
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<CannonTower>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
