#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The wood line's archer tower: one arrow a shot, which may knock its target back; the archer
// turns to the target after every logic step.
class ArrowTower final : public Tower {
public:
    // The part of the model that turns to the target.
    engine::Ref<engine::Transform> arrowTransform;

    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<ArrowTower>(fields);
        fields.Add("arrowTransform", &ArrowTower::arrowTransform);
    }
};

}  // namespace GameLogic::Map::Unit
