/*
 * Feeds JSON map sources to the baker and checks the table that comes out. Most tests never look
 * at the baked text itself: Encode passes it through protoc and parses the bytes with the game's
 * message classes, so a field the schema does not know fails at that step. Two sources carry most
 * of the checks, a full one whose values must all arrive and a minimal one that shows the
 * defaults. The refusal test matches only a part of each error message, and the last test runs the
 * built command-line tool on files in its own scratch directory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "screens/editor/CurveMeshBuilder.hpp"
#include "tools/mapbake/MapBake.hpp"

namespace {

namespace fs = std::filesystem;
using GameLogic::UI::MapEditorUI::CurveMeshBuilder;

// The tests compare against these numbers literally, so a change here needs the same change in the
// expectations. The two parts cover both forms of scale, one number and three. The first wave
// entry leaves out its lane and the second its interval, which brings their defaults into the
// table.
constexpr const char* kBend = R"({
  "id": 4, "gold": 250, "limitTowerLv": 2, "limitTowerIDs": [3001, 3002],
  "mapBgColor": [0.5, 0.25, 0, 1], "roadColor": [1, 0.75, 0.5, 1],
  "roads": [{"curve": [[-20, 5], [0, 10.5], [12, -3], [20, 4]]}, {"curve": [[0, -20], [0, 0]]}],
  "towerPos": [[-6, 14], [6.25, 1]],
  "parts": [{"key": "pine", "at": [3, -7], "ry": 45, "scale": 1.5},
            {"key": "house", "at": [-9, -9], "scale": [1, 2, 0.5]}],
  "waves": [{"delay": 30, "monsters": [{"monsterId": 1001, "monsterNum": 8, "interval": 24},
                                       {"monsterId": 1003, "delay": 90, "isBoss": true, "road": 1, "lane": 1}]}]
})";
// Leaves out life, tower level, colours and waves, so whatever the table holds for them is a
// default. The road runs straight along x, which turns a lane's sideways offset into a plain y
// value.
constexpr const char* kSmall = R"({"id": 1, "gold": 100, "roads": [{"curve": [[0, 0], [10, 0]]}]})";

// Wipes what an earlier run left, so a stale file cannot make a test pass. A second call with the
// same name also deletes the first call's files, which is why the tool test uses "tool" for its
// own files and "tool-read" for Encode.
fs::path TestDir(const std::string& name) {
    const fs::path dir = fs::path(WX_TEST_OUTPUT_DIR) / "mapbake" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void Write(const fs::path& path, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a command reads it.
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string and no error, so the caller's own checks have
// to notice it.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text read back as the game reads the built table: encoded by protoc, parsed by the
// game's message classes.
GameLib::Data::MapDatas Encode(const std::string& text, const std::string& name) {
    const fs::path dir = TestDir(name);
    Write(dir / "maps.txtpb", text);
    // protoc takes the text on its standard input and writes the binary message to its standard
    // output, so the shell's redirections choose both files.
    const std::string command = std::string(WX_PROTOC) + " --encode=ConfigProtobuf.MapDatas -I " +
                                WX_FORMATS_ROOT + " Protobuf/ConfigProtobuf.proto < " +
                                (dir / "maps.txtpb").string() + " > " + (dir / "maps.bytes").string();
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one. After a failure the parse below still runs on whatever was written.
    EXPECT_EQ(std::system(command.c_str()), 0) << text;
    return GameLib::Data::MapDatas::Parser().ParseFrom(Read(dir / "maps.bytes"));
}

// Turns the message's points into engine vectors, so that whole lists can be compared with one ==.
std::vector<engine::Vector2> Points2D(const GameLib::Wire::RepeatedField<GameLib::Data::Point>& points) {
    std::vector<engine::Vector2> result;
    for (const auto& p : points)
        result.emplace_back(p.X(), p.Y());
    return result;
}

// Runs the road builder on the stored curve and expects the stored lanes to match it exactly, not
// nearly. That holds only if the baked text carries enough digits for each float to survive the
// way through text, and if an empty RoadShape means the same as the builder's own defaults.
TEST(MapBake, TheStoredLanesAreTheRoadBuildersOwn) {
    const auto maps = Encode(MapBake::BakeMaps({{"bend.json", kBend}}, {}), "lanes");
    const auto* map = maps.Data().find(4);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->Road().size(), 2u);
    for (std::size_t r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        CurveMeshBuilder builder;
        // The nodes come from the table and not from the JSON, so both sides start from the same
        // floats.
        builder.nodeList = Points2D(map->Road()[r].Curve());
        const auto lanes = builder.CalculateWayPoint(3);
        ASSERT_TRUE(lanes.has_value());
        ASSERT_EQ(map->Road()[r].Waypoints().size(), 3u);
        for (std::size_t lane = 0; lane < 3; ++lane)
            EXPECT_EQ(Points2D(map->Road()[r].Waypoints()[lane].Points()), (*lanes)[lane])
                << "lane " << lane << " equal to the float";
    }
    EXPECT_EQ(Points2D(map->Road()[0].Curve()),
              (std::vector<engine::Vector2>{{-20, 5}, {0, 10.5f}, {12, -3}, {20, 4}}));
    const auto centre = Points2D(map->Road()[0].Waypoints()[1].Points());
    EXPECT_EQ(centre.front(), engine::Vector2(-20, 5)) << "lane 1 is the centre, point 0 the spawn end";
    EXPECT_EQ(centre.back(), engine::Vector2(20, 4));
}

TEST(MapBake, EveryFieldOfTheSourceReachesTheTable) {
    const auto maps = Encode(MapBake::BakeMaps({{"small.json", kSmall}, {"bend.json", kBend}}, {}), "fields");
    ASSERT_EQ(maps.Data().size(), 2u);
    EXPECT_EQ(maps.Data().EntryAt(0).first, 1) << "maps keep the order they are given";
    EXPECT_EQ(maps.Data().EntryAt(1).first, 4);
    const auto& small = maps.Data().EntryAt(0).second;
    EXPECT_EQ(small.Life(), 20) << "20 lives unless told";
    EXPECT_EQ(small.LimitTowerLv(), 3);
    EXPECT_EQ(small.MapBgColor(), nullptr) << "no colour: the template keeps its own";

    const auto& map = maps.Data().EntryAt(1).second;
    EXPECT_EQ(map.Id(), 4);
    EXPECT_EQ(map.Gold(), 250);
    EXPECT_EQ(map.LimitTowerLv(), 2);
    ASSERT_EQ(map.LimitTowerIDs().size(), 2u);
    EXPECT_EQ(map.LimitTowerIDs()[1], 3002);
    ASSERT_NE(map.MapBgColor(), nullptr);
    // Colours are listed red, green, blue, alpha: 0.25 is the second number of mapBgColor, and the
    // 0.5 checked below is the third of roadColor.
    EXPECT_FLOAT_EQ(map.MapBgColor()->G(), 0.25f);
    ASSERT_NE(map.RoadColor(), nullptr);
    EXPECT_FLOAT_EQ(map.RoadColor()->B(), 0.5f);
    EXPECT_EQ(Points2D(map.TowerPos()), (std::vector<engine::Vector2>{{-6, 14}, {6.25f, 1}}));

    ASSERT_EQ(map.Parts().size(), 2u);
    EXPECT_EQ(map.Parts()[0].Key(), "pine");
    EXPECT_FLOAT_EQ(map.Parts()[0].Ry(), 45.0f);
    EXPECT_FLOAT_EQ(map.Parts()[0].Sx(), 1.5f);
    EXPECT_FLOAT_EQ(map.Parts()[0].Sy(), 0.0f) << "one scale: y and z follow x in the level";
    // Three numbers set each axis by itself: [1, 2, 0.5] gives y 2 and z 0.5.
    EXPECT_FLOAT_EQ(map.Parts()[1].Sy(), 2.0f);
    EXPECT_FLOAT_EQ(map.Parts()[1].Sz(), 0.5f);

    ASSERT_NE(map.Waves(), nullptr);
    ASSERT_EQ(map.Waves()->Data().size(), 1u);
    const auto& wave = map.Waves()->Data()[0];
    EXPECT_EQ(wave.Delay(), 30);
    ASSERT_EQ(wave.Monsters().size(), 2u);
    const auto& grunts = wave.Monsters()[0];
    EXPECT_EQ(grunts.MonsterId(), 1001);
    EXPECT_EQ(grunts.MonsterNum(), 8);
    EXPECT_EQ(grunts.Interval(), 24);
    EXPECT_EQ(grunts.Y(), -1) << "a random lane unless told";
    EXPECT_FALSE(grunts.IsBoss());
    const auto& boss = wave.Monsters()[1];
    EXPECT_TRUE(boss.IsBoss());
    // The source's "road" arrives as X and its "lane" as Y, both counted from 0, so this entry
    // walks the second road in the centre lane.
    EXPECT_EQ(boss.X(), 1);
    EXPECT_EQ(boss.Y(), 1);
    EXPECT_EQ(boss.Delay(), 90);
    // The source gives this entry no interval, so 30 is the default.
    EXPECT_EQ(boss.Interval(), 30);
}

TEST(MapBake, TheRoadTemplatesWidthSetsTheLanes) {
    // The component is found by its type and not by its place in the list: the MeshFilter before
    // it is passed over.
    const MapBake::RoadShape shape = MapBake::ReadRoadShape(
        R"({"name": "road", "components": [{"type": "MeshFilter"}, {"type": "CurveMeshBuilder", "width": 8, "smooth": 2}]})",
        "road.json");
    EXPECT_EQ(shape.smooth, 2);
    const auto maps = Encode(MapBake::BakeMaps({{"small.json", kSmall}}, shape), "width");
    const auto& lanes = maps.Data().EntryAt(0).second.Road()[0].Waypoints();
    ASSERT_EQ(lanes[0].Points().size(), 3u) << "smooth 2: one sample between the two nodes";
    // With width 8 the outer lanes start 2 to either side of the centre line. For a road towards
    // +x, lane 0 lies on the +y side and lane 2 on the -y side.
    EXPECT_FLOAT_EQ(lanes[0].Points()[0].Y(), 2.0f);
    EXPECT_FLOAT_EQ(lanes[2].Points()[0].Y(), -2.0f);

    EXPECT_THROW(MapBake::ReadRoadShape(R"({"name": "road"})", "road.json"), MapBake::BakeError);
}

TEST(MapBake, AFaultySourceIsRefusedNamingTheFileAndThePlace) {
    struct Fault {
        const char* source;
        const char* message;
    };
    // Each source has one fault, so the message shows which check refused it. 1e39 is a valid
    // double but above the largest float, about 3.4e38, so it would become infinite. Road 1 is
    // refused because the only road is number 0, and lane 3 because the lanes are 0 to 2.
    const Fault faults[] = {
        {R"({"id": 1, "roads": []})", "map.roads: a map needs at least one road"},
        {R"({"id": 1, "roads": [{"curve": [[0, 0]]}]})", "map.roads[0].curve: a road needs at least 2"},
        {R"({"id": 1, "roads": [{"curve": [[0, 0], [1e39, 0]]}]})",
         "map.roads[0].curve[1][0]: must be a finite"},
        {R"({"id": 1, "roads": [{"curve": [[0, 0], [5]]}]})", "a point is [x, y]"},
        {R"({"id": 1, "gold": 1, "golds": 2, "roads": [{"curve": [[0, 0], [5, 0]]}]})",
         "unknown key \"golds\""},
        {R"({"id": 0, "roads": [{"curve": [[0, 0], [5, 0]]}]})", "map.id: a map id is 1 or more"},
        {R"({"id": 1, "roads": [{"curve": [[0, 0], [5, 0]]}],
             "waves": [{"monsters": [{"monsterId": 1001, "road": 1}]}]})",
         "map.waves[0].monsters[0].road: names no road"},
        {R"({"id": 1, "roads": [{"curve": [[0, 0], [5, 0]]}],
             "waves": [{"monsters": [{"monsterId": 1001, "lane": 3}]}]})",
         "map.waves[0].monsters[0].lane"},
        {R"({"id": 1, "roads": [{"curve": [[0, 0], [5, 0]]}], "waves": [{"delay": 3, "monsters": []}]})",
         "a wave needs at least one entry"},
        {R"({"id": 1, "roads": [{"curve": [[0, 0], [5, 0]]}], "mapBgColor": [1, 2, 0, 1]})",
         "map.mapBgColor[1]: must be from 0 to 1"},
        {R"({"id": 1, "roads": [{"curve": [[0, 0], [5, 0]]}], "parts": [{"key": "pine", "at": [1, 1], "scale": 0}]})",
         "map.parts[0].scale: must be above 0"},
        {R"({"id": 1, "roads": [)", "broken.json: not JSON"},
    };
    for (const Fault& fault : faults) {
        // Only a BakeError counts as a refusal; another exception type leaves the loop and fails
        // the test.
        try {
            MapBake::BakeMaps({{"broken.json", fault.source}}, {});
            ADD_FAILURE() << "accepted: " << fault.source;
        } catch (const MapBake::BakeError& error) {
            EXPECT_NE(std::string(error.what()).find(fault.message), std::string::npos) << error.what();
        }
    }
    // This source bakes without error in the tests above, so only the repeated id 1 can be the
    // reason here.
    EXPECT_THROW(MapBake::BakeMaps({{"a.json", kSmall}, {"b.json", kSmall}}, {}), MapBake::BakeError)
        << "two maps with one id";
}

TEST(MapBake, TheToolWritesTheTableOnlyWhenEveryMapBakes) {
    const fs::path dir = TestDir("tool");
    // Neither width nor smooth is given: naming the component is enough for a template.
    Write(dir / "road.json", R"({"name": "road", "components": [{"type": "CurveMeshBuilder"}]})");
    Write(dir / "map01.json", kSmall);
    Write(dir / "map02.json", kBend);
    Write(dir / "bad.json", R"({"id": 9, "roads": []})");
    // Ends in a space because each run below appends its own list of map files.
    const std::string tool = std::string(WX_MAPBAKE) + " --road-template " + (dir / "road.json").string() +
                             " --out " + (dir / "out.txtpb").string() + " ";
    EXPECT_EQ(
        std::system((tool + (dir / "map01.json").string() + " " + (dir / "map02.json").string()).c_str()), 0);
    const auto maps = Encode(Read(dir / "out.txtpb"), "tool-read");
    EXPECT_EQ(maps.Data().size(), 2u);

    // Removes the table of the good run, so that a file found after the next run could only come
    // from that run.
    fs::remove(dir / "out.txtpb");
    // The good map stands first, so a tool that wrote each map as it went would leave a partial
    // table behind. std::system returns a wait status and not the plain exit code, hence the
    // comparison with 0 alone.
    EXPECT_NE(std::system(
                  (tool + (dir / "map01.json").string() + " " + (dir / "bad.json").string() + " 2>/dev/null")
                      .c_str()),
              0);
    EXPECT_FALSE(fs::exists(dir / "out.txtpb")) << "a failed bake leaves no table";
}

}  // namespace
