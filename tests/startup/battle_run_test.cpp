// Battles played by the executable itself, headless, on the build's assets: the player's map
// file decides what is played, the input script taps as a player would, the save is read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "tests/game/level/BattleMaps.hpp"
#include "tests/support/FileBytes.hpp"
#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

using GameRun = wx_test::ProcessRun;
using wx_test::Quote;

// A fresh data folder, removed with everything in it when the test ends.
struct DataFolder {
    explicit DataFolder(const std::string& name) : folder("wx-battle-" + name) {
        fs::create_directories(path() / "tmp");
    }
    fs::path path() const { return folder.path(); }
    wx_test::TempDir folder;
};

// The player's map file holding `maps`, as the map editor leaves it.
void WriteMapFile(const fs::path& data, const std::vector<GameLib::Data::MapData>& maps) {
    GameLib::Data::MapDatas table;
    for (const auto& map : maps)
        table.Data().Set(map.Id(), map);
    wx_test::WriteBytes(data / "tmp" / "mapdatas.bytes", table.ToByteArray());
}

GameRun PlayHeadless(const fs::path& data, const std::string& script, int frames) {
    const fs::path scriptPath = data / "script.txt";
    std::ofstream(scriptPath) << script;
    return wx_test::RunProcess(Quote(WX_GAME_EXECUTABLE) + " --headless --verbose --frames " +
                               std::to_string(frames) + " --assets-dir " + Quote(WX_ASSETS_DIR) +
                               " --data-dir " + Quote(data.string()) + " --input-script " +
                               Quote(scriptPath.string()));
}

GameRun PlayInWindow(const fs::path& data, const std::string& script, int frames,
                     const fs::path& screenshot) {
    const fs::path scriptPath = data / "script.txt";
    std::ofstream(scriptPath) << script;
    return wx_test::RunProcess("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                               Quote(WX_GAME_EXECUTABLE) + " --verbose --frames " + std::to_string(frames) +
                               " --assets-dir " + Quote(WX_ASSETS_DIR) + " --data-dir " +
                               Quote(data.string()) + " --input-script " + Quote(scriptPath.string()) +
                               " --screenshot " + Quote(screenshot.string()));
}

// Built-in map `id` as the build encodes it.
GameLib::Data::MapData BuiltInMap(std::int32_t id) {
    const GameLib::Data::MapDatas maps =
        GameLib::Data::MapDatas::Parser().ParseFrom(wx_test::ReadBytes(WX_BUILT_IN_MAPS));
    const GameLib::Data::MapData* map = maps.Data().find(id);
    if (map == nullptr)
        throw std::runtime_error("the built-in maps have no map " + std::to_string(id));
    return *map;
}

constexpr const char* kTapLevel1 = "after \"screenOpened:mainui\" +10 tap @gamemap(Clone)/row0/levelBtn\n";

// A map without waves is won in its first step with every life left. The player quits from the
// game-over screen with the back key, leaving by neither of its buttons: the stars are saved.
TEST(BattleRun, AWonBattlesStarsAreSavedWhenThePlayerQuitsFromTheGameOverScreen) {
    const DataFolder dataFolder("won");
    const fs::path data = dataFolder.path();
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
    const GameRun dump =
        wx_test::RunProcess(Quote(WX_SAVEDUMP) + " " + Quote((data / "tmp" / "tmp.trn").string()));
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("id 1, star 3"), std::string::npos) << dump.output;
}

// A broken map of the player's map file: the tap shows a tip and the island stays, with its
// menu, for the rest of the run; nothing fails.
TEST(BattleRun, AnUnplayableMapIsRefusedAndThePlayerStaysOnTheIsland) {
    const DataFolder dataFolder("refused");
    const fs::path data = dataFolder.path();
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
}

// The first battle as a player meets it, with no towers: level 1 tapped on the island, wave 1
// called, the monsters walk to the castle until no life is left, the game-over screen, a
// restart that builds the level afresh, a second defeat, and back to the island with its menu.
constexpr const char* kFirstBattle =
    "after \"screenOpened:mainui\" +10 tap @gamemap(Clone)/row0/levelBtn\n"
    "after \"screenOpened:mainui\" +10 expect \"screenOpened:battlemainui\" within 30\n"
    "after \"screenOpened:battlemainui\" +40 tap "
    "@Canvas/UIRoot/BattleMainUI(Clone)/WaveControl/WaveBtn(Clone)\n"
    "after \"screenOpened:battlemainui\" +40 expect \"screenOpened:gameoverui\" within 20000\n"
    "after \"screenOpened:gameoverui\" +30 tap @Canvas/UIRoot/GameOverUI(Clone)/Panel/RestartBtn\n"
    "after \"screenOpened:gameoverui\" +30 expect \"screenOpened:battlemainui\" within 30\n"
    "after \"screenOpened:gameoverui\" +80 tap "
    "@Canvas/UIRoot/BattleMainUI(Clone)/WaveControl/WaveBtn(Clone)\n"
    "after \"screenOpened:gameoverui\" +80 expect \"screenOpened:gameoverui\" within 20000\n"
    "after \"screenOpened:gameoverui\" x2 +30 tap @Canvas/UIRoot/GameOverUI(Clone)/Panel/MenuBtn\n"
    "after \"screenOpened:gameoverui\" x2 +30 expect \"screenOpened:mainui\" within 30\n"
    "after \"screenOpened:gameoverui\" x2 +60 quit\n";

TEST(BattleRun, TheFirstBattleIsLostRestartedLostAgainAndLeftHeadless) {
    const DataFolder dataFolder("first-headless");
    const fs::path data = dataFolder.path();
    const GameRun run = PlayHeadless(data, kFirstBattle, 40000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::size_t losses = 0;
    for (std::size_t at = run.output.find("you lose!!!!!!!!!!!!"); at != std::string::npos;
         at = run.output.find("you lose!!!!!!!!!!!!", at + 1))
        ++losses;
    EXPECT_EQ(losses, 2u) << run.output;
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
    const GameRun dump =
        wx_test::RunProcess(Quote(WX_SAVEDUMP) + " " + Quote((data / "tmp" / "tmp.trn").string()));
    EXPECT_NE(dump.output.find("levels: 0"), std::string::npos) << "a lost battle stores no stars\n"
                                                                << dump.output;
}

// The same script in an offscreen window, on the built-in level 1 with a single life so that
// the first monster at the castle ends the battle; the last frame, back on the island, is kept.
TEST(BattleRun, TheFirstBattlePlaysInAWindow) {
    const DataFolder dataFolder("first-window");
    const fs::path data = dataFolder.path();
    GameLib::Data::MapData map = BuiltInMap(1);
    map.set_Life(1);
    WriteMapFile(data, {map});
    const fs::path picture = fs::path(WX_TEST_OUTPUT_DIR) / "battle_back_on_island.png";
    fs::remove(picture);
    const GameRun run = PlayInWindow(data, kFirstBattle, 12000, picture);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

// Pictures of the battle for a person to look at: monsters on the road of level 1 with their
// bars, and the game-over screen of a defeat (level 1 with one life).
TEST(BattleRun, PicturesOfTheBattleAndItsGameOverScreen) {
    const DataFolder walkingFolder("walking");
    const fs::path walking = walkingFolder.path();
    const fs::path battle = fs::path(WX_TEST_OUTPUT_DIR) / "battle_level1_monsters.png";
    const GameRun first = PlayInWindow(walking,
                                       std::string(kTapLevel1) +
                                           "after \"screenOpened:battlemainui\" +40 tap "
                                           "@Canvas/UIRoot/BattleMainUI(Clone)/WaveControl/WaveBtn(Clone)\n"
                                           "after \"screenOpened:battlemainui\" +340 quit\n",
                                       3000, battle);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(fs::exists(battle));

    const DataFolder losingFolder("losing");
    const fs::path losing = losingFolder.path();
    GameLib::Data::MapData map = BuiltInMap(1);
    map.set_Life(1);
    WriteMapFile(losing, {map});
    const fs::path over = fs::path(WX_TEST_OUTPUT_DIR) / "battle_level1_gameover.png";
    const GameRun second = PlayInWindow(
        losing,
        std::string(kTapLevel1) +
            "after \"screenOpened:battlemainui\" +40 tap "
            "@Canvas/UIRoot/BattleMainUI(Clone)/WaveControl/WaveBtn(Clone)\n"
            "after \"screenOpened:battlemainui\" +40 expect \"screenOpened:gameoverui\" within 6000\n"
            "after \"screenOpened:gameoverui\" +30 quit\n",
        6000, over);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(fs::exists(over));
    EXPECT_NE(second.output.find("you lose!!!!!!!!!!!!"), std::string::npos);
}

// Level 1 played from the main menu by taps alone, as a player would: archers on three bases,
// a fourth tower the gold does not cover (the tip, and the base stays), the first archer's
// upgrade menu (the map allows level-1 towers only: its upgrade is shown locked), another
// archer sold, the first wave called early, a monster's panel, the pause menu opened and closed,
// more archers from the kills' gold, the won game-over screen, and back to the island. SHOTS
// stands for the folder the pictures go to.
constexpr const char* kPlayedLevel1 =
    "after \"screenOpened:mainui\" +10 tap @gamemap(Clone)/row0/levelBtn\n"
    "after \"screenOpened:battlemainui\" +30 tap @towerHolder\n"
    "after \"screenOpened:battlemainui\" +42 screenshot \"SHOTS/build.png\"\n"
    "after \"screenOpened:battlemainui\" +45 tap @Canvas/UIRoot/BattleMainUI(Clone)/TowerMenu/Row/Tower1\n"
    "after \"screenOpened:battlemainui\" +60 tap @towerHolder[2]\n"
    "after \"screenOpened:battlemainui\" +70 tap @Canvas/UIRoot/BattleMainUI(Clone)/TowerMenu/Row/Tower1\n"
    "after \"screenOpened:battlemainui\" +85 tap @towerHolder[3]\n"
    "after \"screenOpened:battlemainui\" +95 tap @Canvas/UIRoot/BattleMainUI(Clone)/TowerMenu/Row/Tower1\n"
    "after \"screenOpened:battlemainui\" +110 tap @towerHolder[2]\n"
    "after \"screenOpened:battlemainui\" +120 tap @Canvas/UIRoot/BattleMainUI(Clone)/TowerMenu/Row/Tower3\n"
    "after \"screenOpened:battlemainui\" +126 screenshot \"SHOTS/nogold.png\"\n"
    "after \"screenOpened:battlemainui\" +160 tap @tower\n"
    "after \"screenOpened:battlemainui\" +172 screenshot \"SHOTS/upgrade.png\"\n"
    "after \"screenOpened:battlemainui\" +190 tap @tower[2]\n"
    "after \"screenOpened:battlemainui\" +200 tap @Canvas/UIRoot/BattleMainUI(Clone)/TowerUpgrader/Row/Sell\n"
    "after \"screenOpened:battlemainui\" +210 screenshot \"SHOTS/sold.png\"\n"
    "after \"screenOpened:battlemainui\" +215 tap "
    "@Canvas/UIRoot/BattleMainUI(Clone)/WaveControl/WaveBtn(Clone)\n"
    "after \"screenOpened:battlemainui\" +300 screenshot \"SHOTS/wave.png\"\n"
    "after \"screenOpened:battlemainui\" +365 tap @monster\n"
    "after \"screenOpened:battlemainui\" +373 screenshot \"SHOTS/panel.png\"\n"
    "after \"screenOpened:battlemainui\" +400 tap @Canvas/UIRoot/BattleMainUI(Clone)/PauseBtn\n"
    "after \"screenOpened:battlemainui\" +400 expect \"screenOpened:setmenuui\" within 10\n"
    "after \"screenOpened:battlemainui\" +412 screenshot \"SHOTS/pause.png\"\n"
    "after \"screenOpened:setmenuui\" +15 tap @Canvas/UIRoot/SetMenuUI(Clone)/Panel/CloseBtn\n"
    "after \"screenOpened:battlemainui\" +700 tap @towerHolder[3]\n"
    "after \"screenOpened:battlemainui\" +710 tap @Canvas/UIRoot/BattleMainUI(Clone)/TowerMenu/Row/Tower1\n"
    "after \"screenOpened:battlemainui\" +1000 tap @towerHolder[2]\n"
    "after \"screenOpened:battlemainui\" +1010 tap @Canvas/UIRoot/BattleMainUI(Clone)/TowerMenu/Row/Tower1\n"
    "after \"screenOpened:battlemainui\" +1300 tap @towerHolder[1]\n"
    "after \"screenOpened:battlemainui\" +1310 tap @Canvas/UIRoot/BattleMainUI(Clone)/TowerMenu/Row/Tower1\n"
    "after \"screenOpened:battlemainui\" +1600 tap @towerHolder[0]\n"
    "after \"screenOpened:battlemainui\" +1610 tap @Canvas/UIRoot/BattleMainUI(Clone)/TowerMenu/Row/Tower1\n"
    "after \"screenOpened:battlemainui\" +1 expect \"screenOpened:gameoverui\" within 9000\n"
    "after \"screenOpened:gameoverui\" +45 screenshot \"SHOTS/over.png\"\n"
    "after \"screenOpened:gameoverui\" +50 tap @Canvas/UIRoot/GameOverUI(Clone)/Panel/MenuBtn\n"
    "after \"screenOpened:gameoverui\" +50 expect \"screenOpened:mainui\" within 60\n"
    "after \"screenOpened:mainui\" x2 +40 screenshot \"SHOTS/island.png\"\n"
    "after \"screenOpened:mainui\" x2 +45 quit\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class PlayedLevel1 : public ::testing::TestWithParam<const char*> {};

// About three minutes of real time a window size: the window paces the battle at 30 frames a
// second and the level has no faster speed.
TEST_P(PlayedLevel1, IsWonByTapsAloneItsStarsReachTheIslandAndTheSave) {
    const std::string size = GetParam();
    const DataFolder dataFolder("played-" + size);
    const fs::path data = dataFolder.path();
    const fs::path shots = fs::path(WX_TEST_OUTPUT_DIR) / ("played_level1_" + size);
    fs::remove_all(shots);
    fs::create_directories(shots);
    const fs::path scriptPath = data / "script.txt";
    std::ofstream(scriptPath) << Replaced(kPlayedLevel1, "SHOTS", shots.string());
    const GameRun run = wx_test::RunProcess(
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + Quote(WX_GAME_EXECUTABLE) +
        " --verbose --frames 12000 --window " + size + " --assets-dir " + Quote(WX_ASSETS_DIR) +
        " --data-dir " + Quote(data.string()) + " --input-script " + Quote(scriptPath.string()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("you win!!!!!!!!!!!!!!"), std::string::npos) << run.output;
    EXPECT_GE(Count(run.output, "金币不足无法建造！"), 1u) << "the tower the gold did not cover";
    for (const char* shot :
         {"build", "nogold", "upgrade", "sold", "wave", "panel", "pause", "over", "island"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    const GameRun dump =
        wx_test::RunProcess(Quote(WX_SAVEDUMP) + " " + Quote((data / "tmp" / "tmp.trn").string()));
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("id 1, star 2"), std::string::npos) << dump.output;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PlayedLevel1, ::testing::Values("1280x720", "1920x1080"));

}  // namespace
