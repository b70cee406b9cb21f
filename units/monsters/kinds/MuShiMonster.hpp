#pragma once

#include <cstdint>

#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

// The grove priest: walks up to the nearest wounded monster within 6 and heals it a tenth of its
// maximum health with each attack, until it is whole. After each heal it looks for no new patient
// for a heal cycle of addHpCD steps, counted every step; whatever blocks it gets light arrows.
class MuShiMonster final : public Enemy {
public:
    std::int32_t addHpCD = 150;
    // Steps into the heal cycle; the healer looks for patients only while it is 0.
    std::int32_t _addHpCounter = 0;

    void Init() override;
    void OnFrameUpdate() override;
    // The nearest other live monster within reach missing at least 1 health, while the heal
    // cycle is over; none otherwise.
    GameEntity* FindTarget() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<MuShiMonster>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
