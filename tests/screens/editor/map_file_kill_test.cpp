// The map editor killed at random moments while it rewrites the map file must always leave a
// file that decodes: the table before the write in flight, or that write's table. The seed of
// the moments is printed; rerun one with WX_KILL_TEST_SEED=<seed>.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/AtomicFile.hpp"
#include "tests/screens/editor/MapSaveLoopTable.hpp"
#include "tests/support/KillLoop.hpp"
#include "tests/support/TempDir.hpp"

namespace EditorTest {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 100;
constexpr int kMaxDelayMicroseconds = 20000;

// The number of the table in the map file, or none when it is no whole table.
std::optional<std::int32_t> TableNumber(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    try {
        return LoopTableNumber(GameLib::Data::MapDatas::Parser().ParseFrom(bytes));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST(MapFileKill, AnEditorKilledWhileWritingAlwaysLeavesTheOldTableOrTheNewOne) {
    wx_test::TempDir dir("wx-map-kill");
    const fs::path file = fs::path(dir.path()) / "tmp" / "mapdatas.bytes";
    fs::create_directories(file.parent_path());
    engine::AtomicFile::Write(file.string(), LoopTable(0).ToByteArray());

    ASSERT_NO_FATAL_FAILURE(wx_test::RunKillLoop({.program = WX_MAP_SAVE_LOOP,
                                                  .dir = dir.path(),
                                                  .kills = kKills,
                                                  .maxDelayMicroseconds = kMaxDelayMicroseconds,
                                                  .contentNumber = [&] { return TableNumber(file); },
                                                  .fileName = "the map file"}));
}

}  // namespace
}  // namespace EditorTest
