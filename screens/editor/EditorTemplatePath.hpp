#pragma once

#include <string_view>

namespace GameLogic::UI::MapEditorUI {

// The panel layouts the map editor's screen fills its panel places from (its scene objects'
// templates are in GameLogic::Data::TemplatePath).
struct EditorTemplatePath final {
    EditorTemplatePath() = delete;

    // The panels of waves, map attributes, tower slots and decorations, each made into its named
    // place of the editor's layout when the screen is created; a panel whose layout no bundle
    // holds is left out with a log line.
    static constexpr std::string_view waveui = "assets/gamelogic/res/prefab/ui/mapeditor/waveui.json";
    static constexpr std::string_view mapattrui = "assets/gamelogic/res/prefab/ui/mapeditor/mapattrui.json";
    static constexpr std::string_view towerposui = "assets/gamelogic/res/prefab/ui/mapeditor/towerposui.json";
    static constexpr std::string_view mappartui = "assets/gamelogic/res/prefab/ui/mapeditor/mappartui.json";
};

}  // namespace GameLogic::UI::MapEditorUI
