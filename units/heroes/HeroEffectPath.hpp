#pragma once

#include <array>
#include <string_view>

#include "units/effects/EffectPath.hpp"

namespace GameLogic::Map::Unit {

// The effect templates the heroes name: the spirits' light arrow, the spirits' empowerment
// marker, the captain's assault marker.
struct HeroEffectPath final {
    HeroEffectPath() = delete;

    static constexpr std::string_view guangjian = EffectPath::guangjian;
    static constexpr std::string_view heroAddHpAttack = "assets/gamelogic/res/prefab/effect/1009.json";
    static constexpr std::string_view suolian = EffectPath::suolian;

    // Every path above; the content validator checks that a bundle holds each.
    static constexpr std::array<std::string_view, 3> kChecked{guangjian, heroAddHpAttack, suolian};
};

}  // namespace GameLogic::Map::Unit
