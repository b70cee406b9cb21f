#pragma once

#include <array>
#include <string_view>

namespace GameLogic::Data {

// The object templates the game instantiates by a fixed path: "assets/gamelogic/res/prefab/",
// the sub-path and ".json" (the bundle loader matches paths in lower case). Screens are opened
// by their UIName key instead, and templates named by config rows come from those rows. A new
// template gets a constant here and an entry in kChecked.
struct TemplatePath final {
    TemplatePath() = delete;

    // "map/" + "levelBtn": one level button per map record of the level-select map.
    static constexpr std::string_view levelBtn = "assets/gamelogic/res/prefab/map/levelBtn.json";

    // "map/" + "bar": the health bar a unit carries over its model.
    static constexpr std::string_view bar = "assets/gamelogic/res/prefab/map/bar.json";

    // Every path above; the content validator checks that a bundle holds each.
    static constexpr std::array kChecked{
        levelBtn,
        bar,
    };
};

}  // namespace GameLogic::Data
