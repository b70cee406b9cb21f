#pragma once

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The flying-sword tower: each shot sends a sword that rises, strikes and flies home; the damage
// is rolled when the sword strikes (physical, a fatal blow possible), not when it leaves. A sword
// still in the air when the tower is sold strikes without effect. Its skills (1014, 1015, more
// swords) join with the tower skills and launch from attackPos.
class FeiJianTower final : public Tower {
public:
    // Where the skills' swords leave; entry 0 is not used.
    std::vector<engine::Ref<engine::Transform>> attackPos;

    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    // The sword's strike.
    void damageEnemy(GameEntity* ge) override;

    // Its skills, each at level 0 until the skill menu sells one.
    void updateSkill() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<FeiJianTower>(fields);
        fields.Add("attackPos", &FeiJianTower::attackPos);
    }
};

}  // namespace GameLogic::Map::Unit
