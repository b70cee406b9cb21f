#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/config/PBData.hpp"
#include "formats/wire/ParseError.hpp"
#include "engine/core/Log.hpp"
#include "tests/data/config/PBDataFixture.hpp"

namespace PBDataTest {
namespace {

std::vector<int> MapIds(const GameLogic::Data::PBData& pb) {
    std::vector<int> ids;
    for (const auto& [id, map] : pb.mapDatas.Data())
        ids.push_back(id);
    return ids;
}

// What the map file holds before the start, and what the start must leave.
struct MapFileCase {
    const char* label;
    std::optional<std::string> file;  // none: no map file
    std::vector<int> maps;            // the map ids after init, in order
    bool fileStays;                   // the map file is still there, unchanged
    bool movedAside;                  // the map file is now mapdatas.bytes.bad
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const MapFileCase& c, std::ostream* os) {
    *os << c.label;
}

class MapFileTest : public PBDataFixture, public ::testing::WithParamInterface<MapFileCase> {};

TEST_P(MapFileTest, PrefersAValidMapFileAndOtherwiseUsesTheBuiltInMaps) {
    const MapFileCase& c = GetParam();
    if (c.file)
        wx_test::WriteFile(MapFile(), *c.file);
    engine::LogCapture log;

    GameLogic::Data::PBData& pb = Register();

    EXPECT_EQ(MapIds(pb), c.maps);
    EXPECT_EQ(pb.getMapCount(), static_cast<int>(c.maps.size()));
    EXPECT_EQ(std::filesystem::exists(MapFile()), c.fileStays);
    if (c.fileStays) {
        EXPECT_EQ(wx_test::ReadFile(MapFile()), *c.file);
    }
    const std::string bad = MapFile() + ".bad";
    ASSERT_EQ(std::filesystem::exists(bad), c.movedAside);
    if (c.movedAside) {
        EXPECT_EQ(wx_test::ReadFile(bad), *c.file);
        EXPECT_TRUE(log.Contains("the map file '" + MapFile() + "' does not decode"));
    } else {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapFileTest,
    ::testing::Values(MapFileCase{"NoFile", std::nullopt, {1, 2, 3}, false, false},
                      // Fewer maps than the built-in table: only the file's maps exist.
                      MapFileCase{"ValidFile", Bytes(Maps({7, 5})), {7, 5}, true, false},
                      // What the editor writes after removing every map.
                      MapFileCase{"EmptyFile", std::string(), {1, 2, 3}, true, false},
                      // A map entry that claims five bytes and has one.
                      MapFileCase{"CorruptFile", std::string("\x0A\x05\x08", 3), {1, 2, 3}, false, true}),
    [](const ::testing::TestParamInfo<MapFileCase>& param) { return std::string(param.param.label); });

TEST_F(PBDataFixture, CorruptMapFileReplacesAnEarlierBadCopy) {
    wx_test::WriteFile(MapFile() + ".bad", "older");
    wx_test::WriteFile(MapFile(), std::string("\xFF", 1));

    Register();

    EXPECT_FALSE(std::filesystem::exists(MapFile()));
    EXPECT_EQ(wx_test::ReadFile(MapFile() + ".bad"), std::string("\xFF", 1));
}

TEST_F(PBDataFixture, TheTemporaryFilesOfInterruptedMapWritesGoAndNothingElse) {
    wx_test::WriteFile(MapFile(), Bytes(Maps({7})));
    const std::string leftover = MapFile() + ".tmp-a1B2c3";
    wx_test::WriteFile(leftover, "half a table");
    // Neither of these is a map file's leftover: the save's own, and a name of the wrong shape.
    const std::string saveLeftover = data / "tmp/tmp.trn.tmp-a1B2c3";
    const std::string lookalike = MapFile() + ".tmp-a1B2c3d";
    wx_test::WriteFile(saveLeftover, "x");
    wx_test::WriteFile(lookalike, "x");

    Register();

    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(std::filesystem::exists(saveLeftover));
    EXPECT_TRUE(std::filesystem::exists(lookalike));
    EXPECT_EQ(MapIds(*holder), (std::vector<int>{7}));
}

TEST_F(PBDataFixture, MapFileFolderIsCreatedWhenMissing) {
    std::filesystem::remove_all(data / "tmp");

    Register();

    EXPECT_TRUE(std::filesystem::is_directory(data / "tmp"));
    EXPECT_EQ(MapIds(*holder), (std::vector<int>{1, 2, 3}));
}

TEST_F(PBDataFixture, EmptyBuiltInMapDataGivesNoLevels) {
    SetContent(Bytes(Tables()), std::string());

    Register();

    EXPECT_EQ(holder->getMapCount(), 0);
    EXPECT_THROW(holder->getMapData(1), std::out_of_range);
}

TEST_F(PBDataFixture, BuiltInMapDataThatDoesNotParseFailsInitAndKeepsTheHolderRegistered) {
    SetContent(Bytes(Tables()), std::string("\x0A\x05\x08", 3));

    holder = std::make_shared<GameLogic::Data::PBData>(data.path());
    EXPECT_THROW(GameLib::Data::DataManager::addData(holder), GameLib::Wire::ParseError);

    EXPECT_EQ(GameLib::Data::DataManager::getData(GameLogic::Data::PBData::name), holder.get());
    // The tables were read before the maps.
    EXPECT_TRUE(holder->configs.MonsterConfigs().contains(2001));
}

TEST_F(PBDataFixture, MapLookupsFindTheHoldersOwnRecords) {
    Register();

    const GameLib::Data::MapData& map = holder->getMapData(2);
    EXPECT_EQ(map.Gold(), 20);
    EXPECT_EQ(&map, holder->mapDatas.Data().find(2));
    try {
        holder->getMapData(9);
        FAIL() << "a missing map must throw";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("'9'"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace PBDataTest
