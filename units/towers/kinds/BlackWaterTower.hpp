#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The black-water tower: a magic water bubble a shot; it cannot reach flying monsters. The pot
// turns to the target after every logic step. Its skill (1026 corroding water) joins with the
// tower skills.
class BlackWaterTower final : public Tower {
public:
    // The part of the model that turns to the target.
    engine::Ref<engine::Transform> paoTransform;

    void updateAttr() override;
    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<BlackWaterTower>(fields);
        fields.Add("paoTransform", &BlackWaterTower::paoTransform);
    }
};

}  // namespace GameLogic::Map::Unit
