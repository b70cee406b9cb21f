#pragma once

#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The acid tower: an acid stream a shot, at ground monsters only. Its skill (1030, an acid
// field) joins with the tower skills. No shipped tower id carries it.
class AcidTower final : public Tower {
public:
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<AcidTower>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
