#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The water line's wizard: a poison bottle a shot, always magic, whose corrosion follows the
// venom status; it cannot reach flying monsters. The pot turns to the target after every step.
class WizardTower final : public Tower {
public:
    // The part of the model that turns to the target.
    engine::Ref<engine::Transform> paoTransform;

    void updateAttr() override;
    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<WizardTower>(fields);
        fields.Add("paoTransform", &WizardTower::paoTransform);
    }
};

}  // namespace GameLogic::Map::Unit
