#pragma once

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The holy-water tower: nine target choices in ten it looks for a wounded water soldier in reach
// and heals it; otherwise, and whenever none is wounded, it throws the poison bottle at the
// nearest ground monster. It stops healing a soldier once that one is whole and chooses again,
// so a healthy soldier never keeps it from the monsters.
class HolyWaterTower final : public Tower {
public:
    // A target choice looks for a soldier to heal first when its draw is above this: nine in ten.
    static constexpr float kHealChoice = 0.1f;

    // The current target is a soldier to heal.
    bool addHp = false;

    void updateAttr() override;
    GameEntity* FindTarget() override;
    void attackHandler() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    // The nearest live, wounded soldier of the water element within `range` of `from`; of equally
    // near ones the later in the list.
    static GameEntity* NearestWoundedSoldier(const std::vector<engine::Ref<GameEntity>>& soldiers,
                                             const engine::Vector3& from, float range);
    static bool IsWounded(const GameEntity* unit);

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<HolyWaterTower>(fields);
    }

private:
    // The soldiers of the battle that a heal may reach.
    std::vector<engine::Ref<GameEntity>> battleSoldiers() const;
};

}  // namespace GameLogic::Map::Unit
