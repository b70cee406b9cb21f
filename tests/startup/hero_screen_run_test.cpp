// The hero screen played by the executable itself in an offscreen window, on the build's assets:
// a new player opens it from the main menu, takes the captain's free first star, sends him to
// battle and closes the screen; the island then shows him (island_hero.png) and the save holds
// the star and the hero in battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

using wx_test::Quote;

constexpr const char* kTakeTheCaptain =
    "after \"screenOpened:mainui\" +10 tap @Canvas/UIRoot/MainUI(Clone)/BottomBar/Buttons/HeroBtn\n"
    "after \"screenOpened:mainui\" +10 expect \"screenOpened:heroui\" within 30\n"
    "after \"screenOpened:heroui\" +10 tap @Canvas/UIRoot/HeroUI(Clone)/Panel/DetailCard/UpgradeBtn\n"
    "after \"screenOpened:heroui\" +20 tap @Canvas/UIRoot/HeroUI(Clone)/Panel/DetailCard/BattleBtn\n"
    "after \"screenOpened:heroui\" +30 tap @Canvas/UIRoot/HeroUI(Clone)/Panel/Header/CloseBtn\n"
    "after \"screenOpened:heroui\" +60 screenshot \"ISLAND\"\n"
    "after \"screenOpened:heroui\" +61 quit\n";

TEST(HeroScreenRun, ANewPlayerTakesTheCaptainIntoBattleAndTheIslandShowsHim) {
    const wx_test::TempDir folder("wx-hero-run");
    const fs::path data = folder.path();
    fs::create_directories(data / "tmp");
    const fs::path island = fs::path(WX_TEST_OUTPUT_DIR) / "island_hero.png";
    fs::remove(island);
    std::string script = kTakeTheCaptain;
    script.replace(script.find("ISLAND"), 6, island.string());
    const fs::path scriptPath = data / "script.txt";
    std::ofstream(scriptPath) << script;
    const wx_test::ProcessRun run =
        wx_test::RunProcess("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + Quote(WX_GAME_EXECUTABLE) +
                            " --verbose --frames 1200 --assets-dir " + Quote(WX_ASSETS_DIR) + " --data-dir " +
                            Quote(data.string()) + " --input-script " + Quote(scriptPath.string()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(island));

    const wx_test::ProcessRun dump =
        wx_test::RunProcess(Quote(WX_SAVEDUMP) + " " + Quote((data / "tmp" / "tmp.trn").string()));
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("diamond: 0\n"), std::string::npos) << "the first star is free\n"
                                                                   << dump.output;
    EXPECT_NE(dump.output.find("toBattleHeroId: 1\n"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find("id 1, lv 0, star 1\n"), std::string::npos) << dump.output;
}

}  // namespace
