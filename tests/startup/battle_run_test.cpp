// Battles played by the executable itself, headless, on the build's assets: the player's map
// file decides what is played, the input script taps as a player would, the save is read back.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "tests/game/level/BattleMaps.hpp"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string output;
};

std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

GameRun Shell(const std::string& command) {
    GameRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

fs::path FreshFolder(const std::string& name) {
    std::random_device seed;
    fs::path folder = fs::temp_directory_path() / ("wx-battle-" + name + "-" + std::to_string(seed()));
    fs::remove_all(folder);
    fs::create_directories(folder / "tmp");
    return folder;
}

// The player's map file holding `maps`, as the map editor leaves it.
void WriteMapFile(const fs::path& data, const std::vector<GameLib::Data::MapData>& maps) {
    GameLib::Data::MapDatas table;
    for (const auto& map : maps)
        table.Data().Set(map.Id(), map);
    const std::vector<std::uint8_t> bytes = table.ToByteArray();
    std::ofstream(data / "tmp" / "mapdatas.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

GameRun PlayHeadless(const fs::path& data, const std::string& script, int frames) {
    const fs::path scriptPath = data / "script.txt";
    std::ofstream(scriptPath) << script;
    return Shell(Quote(WX_GAME_EXECUTABLE) + " --headless --verbose --frames " + std::to_string(frames) +
                 " --assets-dir " + Quote(WX_ASSETS_DIR) + " --data-dir " + Quote(data.string()) +
                 " --input-script " + Quote(scriptPath.string()));
}

constexpr const char* kTapLevel1 = "after \"screenOpened:mainui\" +10 tap @gamemap(Clone)/row0/levelBtn\n";

// A map without waves is won in its first step with every life left. The player quits from the
// game-over screen with the back key, leaving by neither of its buttons: the stars are saved.
TEST(BattleRun, AWonBattlesStarsAreSavedWhenThePlayerQuitsFromTheGameOverScreen) {
    const fs::path data = FreshFolder("won");
    GameLib::Data::MapData map = LevelTest::PlayableMap(1);
    map.clear_Waves();
    WriteMapFile(data, {map});
    const GameRun run =
        PlayHeadless(data,
                     std::string(kTapLevel1) +
                         "after \"screenOpened:mainui\" +10 expect \"screenOpened:gameoverui\" within 120\n"
                         "after \"screenOpened:gameoverui\" +5 key escape\n",
                     900);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("you win!!!!!!!!!!!!!!"), std::string::npos) << run.output;
    const GameRun dump = Shell(Quote(WX_SAVEDUMP) + " " + Quote((data / "tmp" / "tmp.trn").string()));
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("id 1, star 3"), std::string::npos) << dump.output;
    fs::remove_all(data);
}

// A broken map of the player's map file: the tap shows a tip and the island stays, with its
// menu, for the rest of the run; nothing fails.
TEST(BattleRun, AnUnplayableMapIsRefusedAndThePlayerStaysOnTheIsland) {
    const fs::path data = FreshFolder("refused");
    GameLib::Data::MapData map = LevelTest::PlayableMap(1);
    map.Road()[0].Waypoints().pop_back();
    WriteMapFile(data, {map});
    const GameRun run =
        PlayHeadless(data,
                     std::string(kTapLevel1) +
                         "after \"screenOpened:mainui\" +11 expect \"screenOpened:promptui\" within 30\n"
                         "after \"screenOpened:mainui\" +60 tap @gamemap(Clone)/row0/levelBtn\n"
                         "after \"screenOpened:mainui\" +90 quit\n",
                     600);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("map 1 cannot be played: road 0 has 2 lanes, fewer than 3"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("screenOpened:battlemainui"), std::string::npos) << run.output;
    fs::remove_all(data);
}

}  // namespace
