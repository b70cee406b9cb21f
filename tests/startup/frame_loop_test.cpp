/*
 * Steps the framework's frame update and Main's application callbacks by calling them directly,
 * with chosen frame lengths and a manual clock in place of a running loop. The update is judged by
 * the time it has accumulated, the focus handling by a flag and the exact debug log. The switch
 * and the accumulated time are static, so they outlive each fixture, and SetUp turns the switch on
 * before every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "game/control/GameControl.hpp"
#include "startup/GameFramework.hpp"
#include "startup/Main.hpp"

namespace {

using GameLib::GameFramework;
using GameLogic::Control::GameControl;

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { GameFramework::isUpdate = true; }
    void TearDown() override { engine::Log::SetMinimumLevel(logLevel_); }

    // Read while the fixture is constructed, before a test can change it, so TearDown can restore
    // the level.
    engine::LogLevel logLevel_ = engine::Log::MinimumLevel();
    // Must stay above world_, which is constructed from it.
    engine::ManualClock clock_;
    engine::World world_{clock_};
};

struct SweepCase {
    const char* name;
    std::vector<float> frames;
    std::vector<double> timeAfterEach;  // 0 right after a sweep
};

TEST_F(FrameLoopTest, TheBundleSweepRunsOnlyOnceMoreThanTenSecondsHaveGoneAndDropsTheRest) {
    // The total must exceed ten, and the sweep sets it to zero instead of subtracting ten: 4 + 4 +
    // 4 = 12 leaves 0, not 2, and 11 leaves 0, so the next frame of 3 gives 3.
    const SweepCase cases[] = {
        {"three frames of four seconds sweep in the third and restart from zero", {4, 4, 4}, {4, 8, 0}},
        {"exactly ten seconds is not enough; the next positive frame sweeps", {5, 5, 0.001f}, {5, 10, 0}},
        {"the time after a sweep starts counting again", {11, 3}, {0, 3}},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameFramework::time = 0.0;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            GameFramework::update(c.frames[i]);
            EXPECT_NEAR(GameFramework::time, c.timeAfterEach[i], 1e-6) << "after frame " << i;
        }
    }
}

TEST_F(FrameLoopTest, TheFrameworkStepDoesNothingBeforeTheChainSwitchesItOn) {
    GameFramework::isUpdate = false;
    GameFramework::update(12.0f);
    EXPECT_EQ(GameFramework::time, 0.0);
}

TEST_F(FrameLoopTest, FocusIsIgnoredUnlessWatchedAndAWatchedLossStopsTheGameUntilItReturns) {
    engine::GameObject& object = world_.CreateGameObject("Main");
    Main& main = object.AddComponent<Main>();
    {
        // The inner block ends this capture before the second one begins.
        engine::LogCapture log;
        main.isWatchFocus = false;
        main.OnApplicationFocus(false);
        EXPECT_FALSE(GameControl::isLoseFocus);
        EXPECT_TRUE(log.Entries().empty());
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    main.isWatchFocus = true;
    main.OnApplicationFocus(false);
    EXPECT_TRUE(GameControl::isLoseFocus);
    // The time between loss and return is what the last log line must report.
    clock_.Advance(5.5);
    main.OnApplicationFocus(true);
    EXPECT_FALSE(GameControl::isLoseFocus);
    const std::vector<std::string> lines = log.Messages(engine::LogLevel::Debug);
    EXPECT_EQ(lines, (std::vector<std::string>{"焦点:False", "焦点:True", "失去焦点:5.5"}));
}

TEST_F(FrameLoopTest, AQuitBeforeTheGameStartedSavesNothing) {
    engine::GameObject& object = world_.CreateGameObject("Main");
    Main& main = object.AddComponent<Main>();
    // No config holder is registered: a save would throw; the quit must not try.
    EXPECT_NO_THROW(main.OnApplicationQuit());
}

}  // namespace
