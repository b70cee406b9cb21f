#pragma once

#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The metal puppets' tower: a magic beam a shot, which a fatal blow may make deadly; the puppets
// its skill 1018 keeps follow its rally flag.
class JinPuppetTower final : public Tower {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;
    // The puppets of the skill in the first place follow the flag.
    void RallPointChange() override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<JinPuppetTower>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
