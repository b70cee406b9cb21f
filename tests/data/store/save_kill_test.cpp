// A saver killed at random moments must always leave a save that loads: the one before the
// save in flight, or that save itself. The seed of the moments is printed; rerun one with
// WX_KILL_TEST_SEED=<seed>.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "data/store/GameData.hpp"
#include "data/store/StorageData.hpp"
#include "engine/core/AtomicFile.hpp"
#include "tests/data/store/SaveLoopRecord.hpp"
#include "tests/data/store/TempDir.hpp"
#include "tests/support/KillLoop.hpp"

namespace GameLib::Data {
namespace {

constexpr int kKills = 200;
constexpr int kMaxDelayMicroseconds = 8000;

// Loads the save as the game would; the number of the save, or none when it is no whole save.
std::optional<std::int32_t> LoadedSaveNumber(const std::string& dir) {
    GameData record;
    StorageData store("localStorageData", "tmp.trn", dir);
    store.BinEncoding = &record;
    store.init();
    if (std::filesystem::exists(engine::AtomicFile::BadPath(store.path())) || !record.gamePro)
        return std::nullopt;
    const std::int32_t number = record.gamePro->Diamond();
    if (!StoreTest::IsRecordOf(record, number))
        return std::nullopt;
    return number;
}

TEST(SaveKill, AKilledSaverAlwaysLeavesTheOldSaveOrTheNewOne) {
    StoreTest::TempDir dir;
    {
        GameData record;
        StorageData store("localStorageData", "tmp.trn", dir.path());
        store.BinEncoding = &record;
        store.init();
        StoreTest::FillRecord(record, 0);
        store.save();
    }

    ASSERT_NO_FATAL_FAILURE(
        wx_test::RunKillLoop({.program = WX_SAVE_LOOP,
                              .dir = dir.path(),
                              .kills = kKills,
                              .maxDelayMicroseconds = kMaxDelayMicroseconds,
                              .contentNumber = [&] { return LoadedSaveNumber(dir.path()); },
                              .fileName = "the save"}));
    // What the kills left behind went with the last start of the store.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "tmp"))
        EXPECT_EQ(entry.path().filename().string(), "tmp.trn") << "left behind by a kill";
}

}  // namespace
}  // namespace GameLib::Data
