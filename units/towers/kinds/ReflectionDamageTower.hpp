#pragma once

#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The metal beam tower whose skills (1016, 1017) guard and heal metal units: a magic beam a
// shot, which a fatal blow may make deadly.
class ReflectionDamageTower final : public Tower {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<ReflectionDamageTower>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
