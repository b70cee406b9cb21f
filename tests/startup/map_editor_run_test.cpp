// The map editor played by the executable itself in an offscreen window, as a player meets it:
// from the settings screen into the editor, a map made, a road drawn by taps and drags, three
// tower slots, a decoration, a wave of two monster entries, the gold and a road colour set,
// saved, back to the island and the new map started. The player's map file is then read back
// with protoc and with the game's own road builder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "screens/editor/CurveMeshBuilder.hpp"
#include "tests/support/FileBytes.hpp"
#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

using wx_test::Quote;

constexpr const char* kEditor = "@Canvas/UIRoot/MapEditorUI(Clone)";

std::string At(const std::string& path) {
    return std::string(kEditor) + "/" + path;
}

// Into the editor from the settings screen; a new map is made and opened, and its road of three
// nodes gets a fourth, then all four are dragged apart.
std::string DrawARoad(const fs::path& picture) {
    const auto step = [](int frames, const std::string& action) {
        return "after \"screenOpened:mapeditorui\" +" + std::to_string(frames) + " " + action + "\n";
    };
    return std::string("after \"screenOpened:mainui\" +10 tap @Canvas/UIRoot/MainUI(Clone)/TopBar/SetBtn\n") +
           "after \"screenOpened:setui\" +10 tap @Canvas/UIRoot/SetUI(Clone)/Panel/Header/EditorBtn\n" +
           step(10, "tap " + At("MapListUI/NewBtn")) + step(14, "tap " + At("MapListUI/OpenBtn")) +
           step(20, "tap " + At("TopBar/RoadBtn")) +  // the road panel hid itself when it started
           step(24, "tap " + At("RoadUI/AddBtn")) +   // the fourth node
           step(28, "drag @mapEditorLevel/roadNode[3] 980 250 12") +
           step(46, "drag @mapEditorLevel/roadNode[2] 780 470 12") +
           step(64, "drag @mapEditorLevel/roadNode[1] 480 300 12") +
           step(82, "drag @mapEditorLevel/roadNode[0] 240 460 12") +
           step(102, "screenshot \"" + picture.string() + "\"");
}

// Then the other panels: three tower slots dragged apart along the bottom of the view, an oak
// placed and dragged, a wave of two monster entries, the starting gold raised by two steps of 100,
// every tower allowed and a road colour picked.
std::string FillTheOtherPanels(const fs::path& picture) {
    const auto step = [](int frames, const std::string& action) {
        return "after \"screenOpened:mapeditorui\" +" + std::to_string(frames) + " " + action + "\n";
    };
    const std::string slots = At("towerPosUI/TowerPosUI(Clone)/Panel/");
    const std::string parts = At("mapPartUI/MapPartUI(Clone)/Panel/");
    const std::string waves = At("waveUI/WaveUI(Clone)/Panel/");
    const std::string attributes = At("mapAttrUI/MapAttrUI(Clone)/");
    return step(106, "tap " + At("TopBar/TowerPosBtn")) + step(110, "tap " + slots + "AddBtn") +
           step(114, "drag @mapEditorLevel/towerHolder[0] 420 130 12") + step(130, "tap " + slots + "AddBtn") +
           step(134, "drag @mapEditorLevel/towerHolder[1] 640 110 12") + step(150, "tap " + slots + "AddBtn") +
           step(154, "drag @mapEditorLevel/towerHolder[2] 860 130 12") + step(172, "tap " + At("TopBar/TowerPosBtn")) +
           step(174, "tap " + At("TopBar/DecorationsBtn")) +
           step(178, "tap " + parts + "PartList/Content/PartItemTpl(Clone)[1]") + step(182, "tap " + parts + "AddBtn") +
           step(186, "drag @mapEditorLevel/oak 300 200 12") + step(204, "tap " + At("TopBar/DecorationsBtn")) +
           step(206, "tap " + At("TopBar/MonsterBtn")) + step(210, "tap " + waves + "WaveAddBtn") +
           step(214, "tap " + waves + "WaveList/Content/WaveItemTpl(Clone)") +
           step(218, "tap " + waves + "MonsterAddBtn") + step(222, "tap " + waves + "Header/OkBtn") +
           step(226, "tap " + At("TopBar/MapBtn")) + step(230, "tap " + attributes + "Panel/GoldAttr/Step3") +
           step(234, "tap " + attributes + "Panel/GoldAttr/Step3") + step(236, "tap " + attributes + "Panel/LimitTowerLv/Step3") +
           step(238, "tap " + attributes + "Panel/RoadColorBtn") +
           step(242, "tap " + attributes + "ColorDialog/Picker/Hue") +
           step(246, "tap " + attributes + "ColorDialog/Picker/Saturation") +
           step(250, "screenshot \"" + picture.string() + "\"") + step(252, "tap " + attributes + "ColorDialog/CloseBtn") +
           step(256, "tap " + attributes + "Panel/Header/OkBtn");
}

// Saved, back to the island, and the new map started there: the second button of the first row,
// laid out on the way back. (Map 50 has no road and would be refused.)
constexpr const char* kSaveAndPlay =
    "after \"screenOpened:mapeditorui\" +270 tap @Canvas/UIRoot/MapEditorUI(Clone)/TopBar/SaveBtn\n"
    "after \"screenOpened:mapeditorui\" +276 tap @Canvas/UIRoot/MapEditorUI(Clone)/TopBar/CloseBtn\n"
    "after \"screenOpened:mapeditorui\" +276 expect \"screenOpened:mainui\" within 20\n"
    "after \"screenOpened:mainui\" x2 +10 tap @gamemap(Clone)/row0/levelBtn[1]\n"
    "after \"screenOpened:mainui\" x2 +10 expect \"screenOpened:battlemainui\" within 30\n"
    "after \"screenOpened:battlemainui\" +20 quit\n";

using wx_test::ReadBytes;

TEST(MapEditorRun, ARoadDrawnInTheEditorIsSavedAndItsMapStartsFromTheIsland) {
    const wx_test::TempDir folder("wx-editor-run");
    const fs::path data = folder.path();
    fs::create_directories(data / "tmp");
    {
        // One map of the player's own to begin with; the new map comes after it.
        GameLib::Data::MapDatas table;
        GameLib::Data::MapData first;
        first.set_Id(50);
        table.Data().Set(50, first);
        wx_test::WriteBytes(data / "tmp" / "mapdatas.bytes", table.ToByteArray());
    }
    const fs::path picture = fs::path(WX_TEST_OUTPUT_DIR) / "editor_run_road.png";
    fs::remove(picture);
    const fs::path panels = fs::path(WX_TEST_OUTPUT_DIR) / "editor_run_panels.png";
    fs::remove(panels);
    const fs::path script = data / "script.txt";
    std::ofstream(script) << DrawARoad(picture) << FillTheOtherPanels(panels) << kSaveAndPlay;
    const wx_test::ProcessRun run =
        wx_test::RunProcess("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + Quote(WX_GAME_EXECUTABLE) +
                            " --verbose --frames 1200 --assets-dir " + Quote(WX_ASSETS_DIR) + " --data-dir " +
                            Quote(data.string()) + " --input-script " + Quote(script.string()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("cannot be played"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("has no tower pictures"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("has no monster pictures"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("palette has no pictures"), std::string::npos) << run.output;
    // The attributes panel gave the map its lives: the battle is not lost at once.
    EXPECT_EQ(run.output.find("you lose!!!!!!!!!!!!"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_TRUE(fs::exists(panels));

    const fs::path file = data / "tmp" / "mapdatas.bytes";
    const wx_test::ProcessRun decoded = wx_test::RunProcess(
        Quote(WX_PROTOC) + " -I " + Quote(WX_FORMATS_PROTO_ROOT) +
            " --decode=ConfigProtobuf.MapDatas Protobuf/ConfigProtobuf.proto < " + Quote(file.string()),
        false);
    ASSERT_EQ(decoded.exitCode, 0) << decoded.output;
    EXPECT_NE(decoded.output.find("curve"), std::string::npos) << decoded.output;
    EXPECT_NE(decoded.output.find("waypoints"), std::string::npos) << decoded.output;

    const GameLib::Data::MapDatas table = GameLib::Data::MapDatas::Parser().ParseFrom(ReadBytes(file));
    ASSERT_EQ(table.Data().size(), 2u);
    const GameLib::Data::MapData* map = table.Data().find(51);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->Road().size(), 1u);
    // What the other panels made.
    EXPECT_EQ(map->TowerPos().size(), 3u);
    for (std::size_t i = 1; i < map->TowerPos().size(); ++i)
        EXPECT_GT(std::abs(map->TowerPos()[i].X() - map->TowerPos()[i - 1].X()), 2.0f)
            << "slot " << i << " was dragged away from its neighbour";
    ASSERT_EQ(map->Parts().size(), 1u);
    EXPECT_EQ(map->Parts()[0].Key(), "oak");
    EXPECT_GT(std::abs(map->Parts()[0].X()) + std::abs(map->Parts()[0].Y()), 2.0f) << "the oak was dragged";
    ASSERT_NE(map->Waves(), nullptr);
    ASSERT_EQ(map->Waves()->Data().size(), 1u);
    EXPECT_EQ(map->Waves()->Data()[0].Monsters().size(), 2u);
    EXPECT_EQ(map->Gold(), 200);
    EXPECT_EQ(map->Life(), 20);
    EXPECT_EQ(map->LimitTowerLv(), 3);
    EXPECT_TRUE(map->LimitTowerIDs().empty());
    ASSERT_NE(map->RoadColor(), nullptr);
    EXPECT_NE(map->MapBgColor(), nullptr);
    const GameLib::Data::Road& road = map->Road()[0];
    ASSERT_EQ(road.Curve().size(), 4u);
    for (std::size_t i = 1; i < road.Curve().size(); ++i) {
        const float dx = road.Curve()[i].X() - road.Curve()[i - 1].X();
        const float dy = road.Curve()[i].Y() - road.Curve()[i - 1].Y();
        EXPECT_GT(dx * dx + dy * dy, 25.0f) << "node " << i << " was dragged away from its neighbour";
    }

    // The lanes are those the game's builder makes of the saved nodes, with the road template's
    // settings.
    const nlohmann::json roadTemplate =
        nlohmann::json::parse(std::ifstream(std::string(WX_SOURCE_ROOT) + "/content/bundles/map/road.json"));
    engine::ManualClock clock;
    engine::World world{clock};
    auto& builder =
        world.CreateGameObject("road").AddComponent<GameLogic::UI::MapEditorUI::CurveMeshBuilder>();
    for (const nlohmann::json& component : roadTemplate["components"])
        if (component["type"] == "CurveMeshBuilder") {
            builder.smooth = component.value("smooth", builder.smooth);
            builder.width = component.value("width", builder.width);
        }
    for (const GameLib::Data::Point& node : road.Curve())
        builder.nodeList.emplace_back(node.X(), node.Y());
    const auto lanes = builder.CalculateWayPoint(3);
    ASSERT_TRUE(lanes.has_value());
    ASSERT_EQ(road.Waypoints().size(), 3u);
    for (std::size_t lane = 0; lane < 3; ++lane) {
        ASSERT_EQ(road.Waypoints()[lane].Points().size(), (*lanes)[lane].size()) << "lane " << lane;
        for (std::size_t p = 0; p < (*lanes)[lane].size(); ++p) {
            EXPECT_EQ(road.Waypoints()[lane].Points()[p].X(), (*lanes)[lane][p].x) << lane << "/" << p;
            EXPECT_EQ(road.Waypoints()[lane].Points()[p].Y(), (*lanes)[lane][p].y) << lane << "/" << p;
        }
    }
}

}  // namespace
