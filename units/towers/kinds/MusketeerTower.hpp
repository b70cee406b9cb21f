#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The musketeers' tower: two bullets of half the shot's damage, one from each muzzle, each
// rolling its own knock-back; both musketeers turn to the target after every logic step. Its
// skills (1023 fatal thorn shots, 1024 thorns at a crowd) join with the tower skills.
class MusketeerTower final : public Tower {
public:
    // The two parts that turn to the target, and the two muzzles.
    engine::Ref<engine::Transform> arrowTransform1;
    engine::Ref<engine::Transform> arrowTransform2;
    engine::Ref<engine::Transform> attackStartPos1;
    engine::Ref<engine::Transform> attackStartPos2;

    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<MusketeerTower>(fields);
        fields.Add("arrowTransform1", &MusketeerTower::arrowTransform1)
            .Add("arrowTransform2", &MusketeerTower::arrowTransform2)
            .Add("attackStartPos1", &MusketeerTower::attackStartPos1)
            .Add("attackStartPos2", &MusketeerTower::attackStartPos2);
    }
};

}  // namespace GameLogic::Map::Unit
