#pragma once

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The heavy-shell tower: a physical shell a shot, splashing by the splash status; it cannot reach
// flying monsters. Its launcher turns to the target after every logic step. Its skill (1031, a
// missile per level) joins with the tower skills and fires from missileAttackPos.
class MissileTower final : public Tower {
public:
    // The part of the model that turns to the target.
    engine::Ref<engine::Transform> rotationT;
    // Where the skill's missiles leave, one per skill level.
    std::vector<engine::Ref<engine::Transform>> missileAttackPos;

    void updateAttr() override;
    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<MissileTower>(fields);
        fields.Add("rotationT", &MissileTower::rotationT)
            .Add("missileAttackPos", &MissileTower::missileAttackPos);
    }
};

}  // namespace GameLogic::Map::Unit
