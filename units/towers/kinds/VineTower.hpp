#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The vine tower: two arrows of half the shot's damage, one from each archer, each rolling its
// own knock-back; both archers turn to the target after every logic step. Its skills (1021
// rooting vines, 1022 the tree demons it keeps at its rally point) join with the tower skills.
class VineTower final : public Tower {
public:
    // The two parts that turn to the target, and the two muzzles.
    engine::Ref<engine::Transform> arrowTransform1;
    engine::Ref<engine::Transform> arrowTransform2;
    engine::Ref<engine::Transform> attackStartPos1;
    engine::Ref<engine::Transform> attackStartPos2;

    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;
    // The tree demons of the skill in the second place follow the flag.
    void RallPointChange() override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<VineTower>(fields);
        fields.Add("arrowTransform1", &VineTower::arrowTransform1)
            .Add("arrowTransform2", &VineTower::arrowTransform2)
            .Add("attackStartPos1", &VineTower::attackStartPos1)
            .Add("attackStartPos2", &VineTower::attackStartPos2);
    }
};

}  // namespace GameLogic::Map::Unit
