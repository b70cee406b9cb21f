#pragma once

#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The ice men's tower: an ice spike a shot, at ground and flying monsters, and the ice men its
// skill 1027 keeps at its rally flag. Tower and spike are both magic: the spike is the ice
// tower's, and a tower that reports magic damage deals it.
class IcemanTower final : public Tower {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;
    // The ice men of the skill in the first place follow the flag.
    void RallPointChange() override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<IcemanTower>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
