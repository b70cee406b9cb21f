/*
 * Turns a status id into the text used for it in logs. It is a pure function: a named id gives its
 * enumerator's exact spelling, and other values fall through to decimal text.
 */
#include "game/data/BuffType.hpp"

namespace GameLogic::Data {

std::string BuffTypeName(BuffType type) {
    // With no default label, a value outside the listed cases leaves the switch and reaches the
    // conversion below, so 1013 gives "1013". A new enumerator needs its own case, or it too shows
    // as a number.
    switch (type) {
        case BuffType::None:
            return "None";
        case BuffType::DoubleGoldDuration:
            return "DoubleGoldDuration";
        case BuffType::DoubleDamageDuration:
            return "DoubleDamageDuration";
        case BuffType::TowerBuildCostGoldDecrease:
            return "TowerBuildCostGoldDecrease";
        case BuffType::MonsterDefenseDecrease:
            return "MonsterDefenseDecrease";
        case BuffType::BossHpDecrease:
            return "BossHpDecrease";
        case BuffType::CritDamage:
            return "CritDamage";
        case BuffType::CannonballSplashDamage:
            return "CannonballSplashDamage";
        case BuffType::VenomCorrosionDamage:
            return "VenomCorrosionDamage";
        case BuffType::knockbackPercentage:
            return "knockbackPercentage";
        case BuffType::SoldierHp:
            return "SoldierHp";
        case BuffType::FatalBlowPercentage:
            return "FatalBlowPercentage";
        case BuffType::HongYunDengLong:
            return "HongYunDengLong";
    }
    // Saved records and config rows may carry ids this build does not know.
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace GameLogic::Data
