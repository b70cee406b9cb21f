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
    // "map/towermap/" + a level name: the level template; every map is played on "map1".
    static constexpr std::string_view levelFolder = "assets/gamelogic/res/prefab/map/towermap/";
    static constexpr std::string_view levelExtension = ".json";
    static constexpr std::string_view map1 = "assets/gamelogic/res/prefab/map/towermap/map1.json";
    // "map/" + "towerholder": a tower base, one per point of a map's towerPos.
    static constexpr std::string_view towerholder = "assets/gamelogic/res/prefab/map/towerholder.json";
    // "map/" + "startPos": the spawn marker at the entry of every road.
    static constexpr std::string_view startPos = "assets/gamelogic/res/prefab/map/startPos.json";
    // "map/" + "road": a road ribbon, one per road of a map.
    static constexpr std::string_view road = "assets/gamelogic/res/prefab/map/road.json";

    // "map/" + "cube": a road's node marker in the map editor.
    static constexpr std::string_view cube = "assets/gamelogic/res/prefab/map/cube.json";
    // "map/" + "mapplane": the map editor's editing ground.
    static constexpr std::string_view mapplane = "assets/gamelogic/res/prefab/map/mapplane.json";

    // "map/" + "skillrange": the marker of an active skill's reach while it is aimed.
    static constexpr std::string_view skillrange = "assets/gamelogic/res/prefab/map/skillrange.json";
    // "tower/" + a tower id: the tower of that id (GameControl::CreateTower). The ids' templates
    // are checked with the tower table, not here.
    static constexpr std::string_view towerFolder = "assets/gamelogic/res/prefab/tower/";

    // "soldier/" + a name: the soldiers of the barracks, the tower skills and the summon-guards
    // skill, and the rally flag the battle menus put down for a tower.
    static constexpr std::string_view soldierBingren = "assets/gamelogic/res/prefab/soldier/bingren.json";
    static constexpr std::string_view soldierJinkuilei = "assets/gamelogic/res/prefab/soldier/jinkuilei.json";
    static constexpr std::string_view soldierShuyao = "assets/gamelogic/res/prefab/soldier/shuyao.json";
    static constexpr std::string_view soldierZhanshi = "assets/gamelogic/res/prefab/soldier/zhanshi.json";
    static constexpr std::string_view soldierYemanren = "assets/gamelogic/res/prefab/soldier/yemanren.json";
    static constexpr std::string_view soldierShengjianshi =
        "assets/gamelogic/res/prefab/soldier/shengjianshi.json";
    static constexpr std::string_view soldierMofashi = "assets/gamelogic/res/prefab/soldier/mofashi.json";
    static constexpr std::string_view soldierShushi = "assets/gamelogic/res/prefab/soldier/shushi.json";
    static constexpr std::string_view soldierShouwei = "assets/gamelogic/res/prefab/soldier/shouwei.json";
    static constexpr std::string_view soldierFlag = "assets/gamelogic/res/prefab/soldier/flag.json";

    // "map/" + "mapEditorTH": the map editor's marker of a tower slot.
    static constexpr std::string_view mapEditorTH = "assets/gamelogic/res/prefab/map/mapEditorTH.json";

    // Every path above whose template ships; the content validator checks that a bundle holds each.
    static constexpr std::array kChecked{
        levelBtn,
        bar,
        towerholder,
        startPos,
        road,
        map1,
        skillrange,
        cube,
        mapplane,
        soldierBingren,
        soldierJinkuilei,
        soldierShuyao,
        soldierZhanshi,
        soldierYemanren,
        soldierShengjianshi,
        soldierMofashi,
        soldierShushi,
        soldierShouwei,
        soldierFlag,
        mapEditorTH,
    };
};

}  // namespace GameLogic::Data
