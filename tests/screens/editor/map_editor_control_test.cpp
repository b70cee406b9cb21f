// The map editor's model: the edits of the map table, the ids they hand out, and the map file
// that every edit rewrites whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "screens/LanguageKey.hpp"
#include "tests/screens/editor/EditorFixture.hpp"

namespace EditorTest {
namespace {

using MapEditorControlTest = EditorFixture;

// Keeps the table's own iteration order, so the expected lists have to be written in that order
// too.
std::vector<std::int32_t> Keys(const MapDatas& table) {
    std::vector<std::int32_t> keys;
    for (const auto& [key, map] : table.Data())
        keys.push_back(key);
    return keys;
}

// A table entry: the key and the map stored under it (a hand-edited file may keep a map under a
// key other than its id).
struct Entry {
    std::int32_t key;
    MapData map;
};

// One row of the edit table: the maps to start from, the edit, and the state expected in memory
// and on disk afterwards.
struct EditCase {
    const char* what;
    std::vector<Entry> table;
    // The edit; returns the id it handed out, if any.
    std::function<std::optional<std::int32_t>()> edit;
    // Empty when the edit must hand out nothing; the check of the new map's id is then skipped.
    std::optional<std::int32_t> newId;
    std::vector<std::int32_t> keysAfter;
    // The counter equals the highest id in use after the edit, which is also the id just handed
    // out when there is one.
    std::int32_t mapIdsAfter;
    // Whether a map file must exist afterwards; the loop deletes the file before each edit, so
    // existence proves a write.
    bool writes;
};

// Gives newMapData the signature EditCase::edit stores, so the rows can name it directly.
std::optional<std::int32_t> NewMap() {
    return MapEditorControl::newMapData();
}

TEST_F(MapEditorControlTest, EditsHandOutFreshIdsAndTheFileHoldsExactlyTheTable) {
    // A new id is one above the largest key or stored id, and never below 1. Keys 1 and 3 with ids
    // 1 and 9 give 10; key 12 holding id 4 gives 13; a table with only -5 gives 1. Looking at keys
    // alone or ids alone would fail one of these rows.
    const std::vector<EditCase> cases = {
        {"the first map of an empty table", {}, NewMap, 1, {1}, 1, true},
        {"a new map after ids 1, 2, 7",
         {{1, Map(1)}, {2, Map(2)}, {7, Map(7)}},
         NewMap,
         8,
         {1, 2, 7, 8},
         8,
         true},
        {"a copy of map 2 after ids 1, 2, 7",
         {{1, Map(1)}, {2, Map(2)}, {7, Map(7)}},
         [] { return MapEditorControl::copyMapData(2); },
         8,
         {1, 2, 7, 8},
         8,
         true},
        {"a copy of a map that is not there",
         {{1, Map(1)}},
         [] { return MapEditorControl::copyMapData(5); },
         std::nullopt,
         {1},
         1,
         false},
        {"the largest id removed, then a new map",
         {{1, Map(1)}, {2, Map(2)}, {3, Map(3)}},
         [] {
             // Removing the largest id frees it: the counter starts at 3, and the next map gets 3
             // again rather than 4. Ids are fresh against the present table, not against every id
             // ever used.
             MapEditorControl::removeMapData(3);
             return MapEditorControl::newMapData();
         },
         3,
         {1, 2, 3},
         3,
         true},
        {"an id above its key", {{1, Map(1)}, {3, Map(9)}}, NewMap, 10, {1, 3, 10}, 10, true},
        {"a key above its id", {{12, Map(4)}}, NewMap, 13, {12, 13}, 13, true},
        {"negative ids only", {{-5, Map(-5)}}, NewMap, 1, {-5, 1}, 1, true},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The holder is shared by all rows, so each row starts from an empty table.
        holder->mapDatas = MapDatas{};
        for (const Entry& entry : c.table)
            holder->mapDatas.Data().Set(entry.key, entry.map);
        std::filesystem::remove(MapFile());
        // The table was filled directly, past the editor's own methods, so the counter must be
        // brought in line before the edit. Otherwise it would still hold the value left by the
        // previous row.
        MapEditorControl::updateMapIDs();
        EXPECT_EQ(c.edit(), c.newId);
        EXPECT_EQ(Keys(holder->mapDatas), c.keysAfter);
        EXPECT_EQ(MapEditorControl::mapIds, c.mapIdsAfter);
        if (c.newId) {
            EXPECT_EQ(holder->mapDatas.Data().at(*c.newId).Id(), *c.newId)
                << "a new map is kept under its id";
        }
        const std::optional<MapDatas> file = FileTable();
        ASSERT_EQ(file.has_value(), c.writes);
        if (file) {
            // Comparing the encoded bytes covers every stored field, not only the keys.
            EXPECT_EQ(file->ToByteArray(), holder->mapDatas.ToByteArray()) << "the file is the table";
        }
    }
}

TEST_F(MapEditorControlTest, ACopyIsDeepAndKeepsEverythingButTheId) {
    MapData source = Map(2, 450, {P(0, 0), P(10, 0)});
    source.set_Life(20);
    source.set_LimitTowerLv(2);
    source.LimitTowerIDs().push_back(10021);
    source.UnlockMonsterIds().push_back(1003);
    source.TowerPos().push_back(P(3, 4));
    source.mutable_Waves().Data().emplace_back().set_Delay(30);
    source.mutable_MapBgColor().set_R(0.5f);
    // The table receives a copy of source, so the local record stays unchanged as the yardstick
    // for both comparisons below.
    UseMaps({Map(1), source, Map(7)});
    const std::optional<std::int32_t> id = MapEditorControl::copyMapData(2);
    ASSERT_EQ(id, 8);
    MapData& copy = holder->mapDatas.Data().at(8);
    MapData expected = source;
    // Only the id may differ; every list and nested record set above has to match byte for byte.
    expected.set_Id(8);
    EXPECT_EQ(copy.ToByteArray(), expected.ToByteArray());

    // Changes a node inside a road and the delay inside a wave, both nested data. A copy sharing
    // either with its source would show the change in map 2.
    copy.Road()[0].Curve()[1].set_X(99.0f);
    copy.Waves()->Data()[0].set_Delay(5);
    EXPECT_EQ(holder->mapDatas.Data().at(2).ToByteArray(), source.ToByteArray()) << "the source is untouched";
}

TEST_F(MapEditorControlTest, RemovingTheOpenedMapClosesItAndRemovingNothingChangesNothing) {
    UseMaps({Map(1), Map(2)});
    MapEditorControl::changeMapData(2);
    ASSERT_NE(MapEditorControl::currentMapData(), nullptr);

    EXPECT_TRUE(MapEditorControl::removeMapData(1));
    EXPECT_EQ(MapEditorControl::currentMapId(), 2) << "another map's removal leaves the opened one";
    EXPECT_TRUE(MapEditorControl::removeMapData(2));
    EXPECT_EQ(MapEditorControl::currentMapData(), nullptr);
    // With no map open, saving roads or waves reports false instead of writing to the map that was
    // open last.
    EXPECT_FALSE(MapEditorControl::saveRoad({}));
    EXPECT_FALSE(MapEditorControl::saveWave({}));

    engine::LogCapture log;
    const engine::LogLevel level = engine::Log::MinimumLevel();
    // The message is looked for with the threshold lowered to Debug. The old level is put back by
    // hand right after the call, so later tests log as before.
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    EXPECT_FALSE(MapEditorControl::removeMapData(2));
    engine::Log::SetMinimumLevel(level);
    EXPECT_TRUE(log.Contains("没有地图"));
    // Removing the last map writes an empty table rather than deleting the file, and the refused
    // removal leaves that file as it is.
    EXPECT_EQ(FileTable()->Data().size(), 0u);
}

TEST_F(MapEditorControlTest, RoadsAndWavesGoToTheOpenedMapOnly) {
    // Map 2 is there as the control: whatever is saved while map 1 is open must not reach it.
    UseMaps({Map(1, 100), Map(2, 200)});
    MapEditorControl::changeMapData(1);
    GameLib::Data::Road road;
    road.Curve().push_back(P(1, 2));
    ASSERT_TRUE(MapEditorControl::saveRoad({road, road}));
    GameLib::Data::Waves waves;
    waves.Data().emplace_back().set_Delay(12);
    ASSERT_TRUE(MapEditorControl::saveWave(waves));

    // Kept as a value, because FileTable returns a temporary that a reference into its contents
    // would outlive.
    const MapDatas file = *FileTable();
    EXPECT_EQ(file.Data().at(1).Road().size(), 2u);
    ASSERT_NE(file.Data().at(1).Waves(), nullptr);
    EXPECT_EQ(file.Data().at(1).Waves()->Data()[0].Delay(), 12);
    EXPECT_TRUE(file.Data().at(2).Road().empty());
    EXPECT_EQ(file.Data().at(2).Waves(), nullptr);
}

// Sets a file-size limit for as long as it lives, so that writes past a few bytes fail, whoever
// runs the test (permissions do not bind the super-user).
class FileSizeLimit final {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write fails with an error the code under test can handle.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit is lifted before the signal handler returns, so at no point do the small limit and
    // the deadly default action apply together.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the handler a second time, possibly in the middle of
    // another limit's life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(MapEditorControlTest, AFailedWriteKeepsTheOldFileTheCounterAndTellsThePlayer) {
    UseMaps({Map(1, 500, {P(0, 0), P(4, 0)})});
    // A good write first, so there is an old file for the failed one to leave alone.
    ASSERT_TRUE(MapEditorControl::saveMapData());
    const std::vector<std::uint8_t> before = FileTable()->ToByteArray();

    std::optional<std::int32_t> made;
    {
        engine::LogCapture log;
        // The limit binds the whole process, so this scope holds just the one edit and its log
        // check. Eight bytes is too few for a table with a road in it.
        const FileSizeLimit limit(8);
        made = MapEditorControl::newMapData();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "the failed write is logged";
    }
    EXPECT_EQ(made, 2) << "the map is made in memory and the player can go on";
    EXPECT_EQ(MapEditorControl::mapIds, 2) << "the counter follows the table";
    EXPECT_EQ(FileTable()->ToByteArray(), before) << "the old file is kept whole";
    Step(2);
    EXPECT_TRUE(TipShows(GameControl::getLang(LanguageKey::mapEditor_saveFailed)));

    // The counter stayed at 2 after the failed write, so this map gets 3. Had it been rolled back
    // to 1, the new map would have replaced the unsaved one in memory.
    EXPECT_EQ(MapEditorControl::newMapData(), 3) << "the next map never takes the id of the unsaved one";
    EXPECT_EQ(Keys(*FileTable()), (std::vector<std::int32_t>{1, 2, 3})) << "the next good write carries both";
}

}  // namespace
}  // namespace EditorTest
