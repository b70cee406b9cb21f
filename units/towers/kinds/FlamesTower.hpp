#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The flame tower: a fire line a shot, burning its target at the end of its life; it cannot
// reach flying monsters. Its nozzle turns to the target after every logic step. Its skill (1029,
// a burning field) joins with the tower skills.
class FlamesTower final : public Tower {
public:
    // The part of the model that turns to the target.
    engine::Ref<engine::Transform> rotationT;

    void updateAttr() override;
    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<FlamesTower>(fields);
        fields.Add("rotationT", &FlamesTower::rotationT);
    }
};

}  // namespace GameLogic::Map::Unit
