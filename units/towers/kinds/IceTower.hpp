#pragma once

#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The ice tower: a magic ice spike a shot, at ground and flying monsters. Its skill (1025 the
// snowfall that slows) joins with the tower skills.
class IceTower final : public Tower {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<IceTower>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
