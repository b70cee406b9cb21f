#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The thorn-arrow tower: the archer's arrow, knock-back included, and the archer turning to its
// target. Its skills (1019 thorn shots, 1020) join with the tower skills.
class ThornsTower final : public Tower {
public:
    // The part of the model that turns to the target.
    engine::Ref<engine::Transform> arrowTransform;

    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<ThornsTower>(fields);
        fields.Add("arrowTransform", &ThornsTower::arrowTransform);
    }
};

}  // namespace GameLogic::Map::Unit
