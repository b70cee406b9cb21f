#pragma once

#include <cstdint>
#include <string>

namespace GameLogic::Data {

// The ids of the global statuses. Technologies set the value of most of them; the two boosts
// (1001, 1002) use the end time instead, and the lantern item sets 1012 for its duration.
enum class BuffType : std::int32_t {
    None = 0,
    DoubleGoldDuration = 1001,
    DoubleDamageDuration = 1002,
    TowerBuildCostGoldDecrease = 1003,
    MonsterDefenseDecrease = 1004,
    BossHpDecrease = 1005,
    CritDamage = 1006,
    CannonballSplashDamage = 1007,
    VenomCorrosionDamage = 1008,
    knockbackPercentage = 1009,
    SoldierHp = 1010,
    FatalBlowPercentage = 1011,
    HongYunDengLong = 1012,
};

// The enumerator's name as the logs show it; an id without an enumerator shows as its number.
std::string BuffTypeName(BuffType type);

}  // namespace GameLogic::Data
