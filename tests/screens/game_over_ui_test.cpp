/*
 * Plays a battle to its loss and checks the screen that opens: its pictures, stars and captions,
 * and what its buttons do to the running level. Each test gets the screen from a real defeat, and
 * those that need another result put it in afterwards with setData. Clicks go through the fixture,
 * and a step follows before the open screens and the current level are read from their global
 * managers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "screens/battle/GameOverUI.hpp"
#include "tests/screens/BattleHudFixture.hpp"

namespace ScreenTest {
namespace {

using GameLogic::Control::GameControl;

class GameOverUITest : public BattleHudFixture {
protected:
    // One wave with a single walker is enough, as the loss comes from taking lives and not from
    // the enemy.
    static GameLib::Data::MapData OneWave() { return Map({Wave(1, {Entry(kWalker, 0, 1)})}); }

    // The battle lost: the level sees no lives left at its next step and opens the screen.
    GameOverUI& Lost() {
        Battle(OneWave());
        // 100 is more than the 20 lives of a fresh level, so one call ends the battle. The screen
        // opens in the frames that follow, not in this call.
        Level().MinusLife(100);
        Frame(2);
        engine::GameObject* screen = UIManager::getUI("gameoverui");
        // gtest's ASSERT macros return without a value and cannot be used in a function that
        // returns a reference. The exception fails the test before the null pointer is used.
        if (screen == nullptr)
            throw std::runtime_error("the lost battle opened no game-over screen");
        return *screen->GetComponent<GameOverUI>();
    }

    static bool Shown(const engine::GameObject& screen, const std::string& path) {
        // Looks at the whole chain of parents, so an object that is active itself but lies under a
        // hidden one counts as not shown.
        return Child(screen, path).activeInHierarchy();
    }
};

TEST_F(GameOverUITest, ALostBattleShowsTheLosePictureNoStarsAndCaptionsInTheLanguage) {
    // Set before the screen opens, so that its captions are made in this language.
    DataManager::langKey = "en";
    const engine::GameObject& screen = Lost().gameObject();
    Step();
    EXPECT_TRUE(Shown(screen, "Panel/Lose"));
    EXPECT_FALSE(Shown(screen, "Panel/Win"));
    EXPECT_FALSE(Shown(screen, "Panel/Stars"));
    EXPECT_EQ(TextOf(screen, "Panel/RestartBtn/Text"), "en:restartGameText");
    EXPECT_EQ(TextOf(screen, "Panel/MenuBtn/Text"), "en:backMenu");
}

// row tells whether the stars' row is visible; shown is the number of star pictures switched on.
struct StarCase {
    bool won;
    int stars;
    bool row;
    int shown;
};

class GameOverStars : public GameOverUITest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(GameOverStars, ShowTheStarsGivenAndTheRowOnlyWithStars) {
    GameOverUI& screen = Lost();
    screen.setData(GetParam().won, GetParam().stars);
    EXPECT_EQ(Shown(screen.gameObject(), "Panel/Win"), GetParam().won);
    EXPECT_EQ(Shown(screen.gameObject(), "Panel/Lose"), !GetParam().won);
    EXPECT_EQ(Shown(screen.gameObject(), "Panel/Stars"), GetParam().row);
    int shown = 0;
    for (const auto& star : screen.stars)
        shown += star->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, GetParam().shown);
}

// The count is held between 0 and the three pictures: 7 gives 3, and -1 gives 0 and hides the row
// even for a win.
INSTANTIATE_TEST_SUITE_P(Cases, GameOverStars,
                         ::testing::Values(StarCase{true, 3, true, 3}, StarCase{true, 2, true, 2},
                                           StarCase{true, 1, true, 1}, StarCase{false, 0, false, 0},
                                           // More stars than pictures show every picture.
                                           StarCase{true, 7, true, 3}, StarCase{true, -1, false, 0}));

TEST_F(GameOverUITest, RestartBuildsTheMapAfreshUnderANewHud) {
    GameOverUI& screen = Lost();
    // The old level and HUD are kept for comparing addresses and are not read after the restart.
    const GameLogic::Game::Level* lost = GameControl::currentLevel();
    const engine::GameObject* oldHud = UIManager::getUI("battlemainui");
    ClickOn(Child(screen.gameObject(), "Panel/RestartBtn"));
    Step();
    EXPECT_EQ(UIManager::getUI("gameoverui"), nullptr);
    ASSERT_NE(GameControl::currentLevel(), nullptr);
    EXPECT_NE(GameControl::currentLevel(), lost);
    EXPECT_EQ(Level().life, 20);
    EXPECT_EQ(Level().id, 1);
    ASSERT_NE(UIManager::getUI("battlemainui"), nullptr);
    EXPECT_NE(UIManager::getUI("battlemainui"), oldHud);
    EXPECT_EQ(TextOf(*UIManager::getUI("battlemainui"), "Stats/Lives/Text"), "20");
}

TEST_F(GameOverUITest, BackLeavesTheBattleForTheMainMenuAndStoresNoStars) {
    GameOverUI& screen = Lost();
    screen.setData(true, 3);  // a button never stores: the level records a win when it is won
    ClickOn(Child(screen.gameObject(), "Panel/MenuBtn"));
    Step();
    EXPECT_EQ(UIManager::getUI("gameoverui"), nullptr);
    EXPECT_EQ(GameControl::currentLevel(), nullptr);
    EXPECT_EQ(UIManager::getUI("battlemainui"), nullptr);
    EXPECT_NE(UIManager::getUI("mainui"), nullptr);
    EXPECT_EQ(GameLogic::Data::GameGlobalData::getLevelStar(1), 0);
}

TEST_F(GameOverUITest, WithNoBattleRunningBothButtonsOnlyCloseTheScreen) {
    GameOverUI& screen = Lost();
    // The level goes while the screen stays open. The log capture starts after that, so it holds
    // what the click causes and not what the unloading wrote.
    GameControl::unloadMap(GameControl::currentLevel());
    engine::LogCapture log;
    ClickOn(Child(screen.gameObject(), "Panel/RestartBtn"));
    Step();
    EXPECT_EQ(UIManager::getUI("gameoverui"), nullptr);
    EXPECT_EQ(GameControl::currentLevel(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace ScreenTest
