#pragma once

#include <array>
#include <string_view>

namespace GameLogic::Map::Unit {

// The sounds the heroes play: the captain's war cry when he calls his soldiers.
struct HeroSoundName final {
    HeroSoundName() = delete;

    static constexpr std::string_view nuhou = "nuhou";

    // Every key above; the content validator checks that each has its row.
    static constexpr std::array<std::string_view, 1> kChecked{nuhou};
};

}  // namespace GameLogic::Map::Unit
