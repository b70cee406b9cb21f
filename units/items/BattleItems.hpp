#pragma once

#include <cstdint>

#include "units/items/Item.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;

// 1001, the giant brush: writes one of three characters drawn at random. 灭: every monster
// takes a killing blow (damage type 2); 定: every monster stands still for a minute; 静: every
// monster loses its buffs and takes none for a minute.
class DaDaoBi final : public Item {
public:
    static constexpr std::int32_t ID = 1001;
    static constexpr double kKillingBlow = 9999999.0;

    void Use() override;
    std::int32_t drawn() const { return playType; }

private:
    void attack(GameEntity* e);

    std::int32_t playType = 0;
};

// 1002, the tower field: for a minute every monster on the field is slowed to a fifth.
class XuanHuangTa final : public Item {
public:
    static constexpr std::int32_t ID = 1002;
    void Use() override;
};

// 1003, the killing sword: a line to every tower, and two seconds later every tower's attack
// rises by its attack spread for a minute.
class ShaLuJian final : public Item {
public:
    static constexpr std::int32_t ID = 1003;
    static constexpr std::int32_t kSteps = 60;
    void Use() override;

private:
    static void attack(GameEntity* e);
};

// 1004, the lantern: circles the field for a minute while killed monsters pay more gold.
class HongYunDengLong final : public Item {
public:
    static constexpr std::int32_t ID = 1004;
    void Use() override;
};

}  // namespace GameLogic::Map::Unit
