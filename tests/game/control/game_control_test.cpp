/*
 * Drives the static GameControl through the fixture's stepped world and checks what comes out: the
 * game clock, logic step counts, diamonds, log lines and the save files on disk. Progress, effects
 * and listeners are reached through static classes and not through objects the tests own. A test
 * that needs a second start therefore calls ResetForTests, then DataManager::init, then Register,
 * and only then Start. Time moves only when a test advances a clock or runs a frame, except in the
 * test that reads the real system clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/store/GameData.hpp"
#include "engine/core/Log.hpp"
#include "framework/thread/Loom.hpp"
#include "tests/game/control/ControlFixture.hpp"
#include "units/effects/IEffect.hpp"

namespace GameControlTest {
namespace {

using GameLib::Event::EventCenter;
using GameLogic::Control::EffectManager;
using GameLogic::Control::GameControl;

// Counts the logic steps: the effect manager steps it once per step and it never ends.
class StepCounter final : public GameLogic::Map::Unit::IEffect {
public:
    void Play() override {}
    void Release() override {}
    void OnFrameUpdate() override { ++steps; }
    bool GetIsOver() const override { return false; }
    int steps = 0;
};

// Sits at namespace scope because the listener is a plain function with no object to hold a count.
// It outlives each test, so SetUp has to zero it.
int g_diamondChanges = 0;
void CountDiamondChange(std::string_view, const std::any&) {
    ++g_diamondChanges;
}

class ControllerTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        g_diamondChanges = 0;
        EventCenter::addListener("diamondChange", &CountDiamondChange);
    }
};

TEST_F(ControllerTest, TheGameClockRunsOnInWholeSecondsOfTheSystemClockFromTheLastSet) {
    engine::ManualClock utc;
    // The fraction .6 shows how seconds are cut. After 2.7 s the clock reads 1719792003.3, so
    // subtracting whole seconds would give 3, but the elapsed 2.7 is cut to 2 and the game clock
    // reads 1002.
    utc.Set(1719792000.6);
    GameControl::SetWallClock(&utc);
    GameControl::SetServerTime(1000);
    EXPECT_EQ(GameControl::ServerTime(), 1000);
    utc.Advance(2.7);
    EXPECT_EQ(GameControl::ServerTime(), 1002);
    GameControl::Pause();
    // The elapsed time is now 4.1 s, giving 1004. The earlier 0.7 s was not dropped by the read in
    // between, as 2 plus 1 would have given 1003.
    utc.Advance(1.4);
    EXPECT_EQ(GameControl::ServerTime(), 1004) << "the clock runs on while paused";

    // A suspended machine: its frames and monotonic time stand still, the system clock does not.
    utc.Advance(3600.0);
    EXPECT_EQ(GameControl::ServerTime(), 4604);
    // This is the world's clock and not the one handed to SetWallClock, so the game clock must
    // ignore it.
    clock.Advance(50.0);
    EXPECT_EQ(GameControl::ServerTime(), 4604) << "the frames' real time is not the game clock";

    // A new set may also move the game clock backwards.
    GameControl::SetServerTime(50);
    EXPECT_EQ(GameControl::ServerTime(), 50);
}

TEST_F(ControllerTest, WithoutAGivenClockTheGameClockIsTheSystemClock) {
    GameControl::SetWallClock(nullptr);
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // The real clock can tick between calls, so the result is held between two readings instead of
    // being compared for equality.
    const std::int64_t before = now();
    GameControl::SetServerTime(before);
    const std::int64_t read = GameControl::ServerTime();
    EXPECT_GE(read, before);
    EXPECT_LE(read, now());
}

TEST_F(ControllerTest, DiamondsCoverAPriceTheyReachAndEveryChangeIsAnnounced) {
    // The price check is inclusive: 10 diamonds cover a price of 10 but not 11. The two
    // announcements counted at the end are the add and the subtraction; the three queries in
    // between announce nothing.
    GameControl::AddDiamond(10);
    EXPECT_TRUE(GameControl::HasDiamond(10));
    EXPECT_TRUE(GameControl::HasDiamond(9));
    EXPECT_FALSE(GameControl::HasDiamond(11));
    GameControl::MinusDiamond(10);
    EXPECT_EQ(GameControl::diamond, 0);
    EXPECT_EQ(g_diamondChanges, 2);
}

TEST_F(ControllerTest, ALongFrameCatchesUpInFullAndAShortOneWaitsForAWholeStep) {
    StepCounter counter;
    EffectManager::addEffect(counter);
    GameControl::UnPause();
    struct Case {
        float frame;
        // A running total since the test began, not the number of steps in this one frame.
        int stepsAfter;
    };
    // 0.07 s holds two steps and leaves 0.0033 s; 0.02 s more is still short of one; the next
    // 0.02 s completes it.
    const Case cases[] = {{0.07f, 2}, {0.02f, 2}, {0.02f, 3}, {0.2f, 9}};
    // A step lasts 1/30 s. The third frame leaves about 0.01 s over, so the last one has 0.21 s to
    // spend: six more steps, which takes the total from 3 to 9.
    for (const Case& c : cases) {
        Frame(c.frame);
        EXPECT_EQ(counter.steps, c.stepsAfter) << "after a frame of " << c.frame;
    }
}

TEST_F(ControllerTest, PausedAndUnfocusedFramesNeitherStepNorAccumulateNorCountForTheAutosave) {
    StepCounter counter;
    EffectManager::addEffect(counter);
    GameControl::UnPause();
    GameControl::Pause();
    Frame(0.2f);
    GameControl::UnPause();
    GameControl::isLoseFocus = true;
    Frame(0.2f);
    GameControl::isLoseFocus = false;
    EXPECT_EQ(counter.steps, 0);
    // Read before the next frame, because that one is neither paused nor unfocused and would be
    // counted.
    EXPECT_EQ(GameControl::saveDataFrame, 0);
    // Shorter than one step on its own. Had the two skipped frames of 0.2 s been stored up, this
    // frame would release about twelve steps at once.
    Frame(0.02f);
    EXPECT_EQ(counter.steps, 0) << "no burst of catch-up steps after the pause";
}

TEST_F(ControllerTest, TheProgressIsSavedOnThe150thAnd300thCountedFrameAndNotWhilePaused) {
    GameControl::Start();
    GameControl::UnPause();
    // Start alone writes no save here, so a file found later comes from the frames.
    ASSERT_FALSE(std::filesystem::exists(SavePath()));
    for (int frame = 1; frame <= 300; ++frame) {
        if (frame == 100) {
            // Paused frames are not counted: these 50 push the autosave 50 frames later.
            GameControl::Pause();
            // With 99 frames counted so far, counting these 50 would make frame 100 the 150th, and
            // the save would appear there instead of at frame 150.
            for (int paused = 0; paused < 50; ++paused)
                Frame(1.0f / 30.0f);
            GameControl::UnPause();
        }
        Frame(1.0f / 30.0f);
        const bool saved = std::filesystem::exists(SavePath());
        EXPECT_EQ(saved, frame == 150 || frame == 300) << "frame " << frame;
        // Each pass must see only a save written by its own frame; a file left from frame 150
        // would make frame 151 look saved too. Removing a file that does not exist is not an
        // error.
        std::filesystem::remove(SavePath());
    }
}

// A logic step that throws reaches the frame loop (which logs it), but the frame still counts
// for the autosave: a fault in one effect must not stop the progress from being saved.
TEST_F(ControllerTest, AStepThatThrowsStillLetsTheFrameCountForTheAutosave) {
    class Failing final : public GameLogic::Map::Unit::IEffect {
    public:
        void Play() override {}
        void Release() override {}
        void OnFrameUpdate() override { throw std::runtime_error("a broken effect"); }
        bool GetIsOver() const override { return false; }
    } failing;
    GameControl::Start();
    EffectManager::addEffect(failing);
    GameControl::UnPause();
    for (int frame = 1; frame <= 150; ++frame) {
        // The world's frame and the handler are called separately, not through Frame, so that the
        // expected exception can only come from the handler.
        world.Frame(0.04f);  // at least one step in every frame
        EXPECT_THROW(GameControl::OnFrameUpdate(), std::runtime_error) << "frame " << frame;
    }
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    // The count returns to zero with the save, even though the 150th frame threw as well.
    EXPECT_EQ(GameControl::saveDataFrame, 0);
}

TEST_F(ControllerTest, AdRewardsFollowTheirKeyEvenWhenTheRewardArrivesOnAnotherThread) {
    GameControl::Start();
    Loom::Current();
    struct Case {
        const char* key;
        // The total after this row, with diamonds carried over from row to row. Only the last key
        // pays, so the rows before it must leave the total at 0.
        int diamondsAfter;
    };
    const Case cases[] = {
        {"battleFail", 0},     {"OpenGame", 0},          {"adsRewardGold", 0},
        {"something else", 0}, {"adsRewardDiamond", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string key = c.key;
        // The key is captured by value in both lambdas, since the inner one is handed to the queue
        // and may run after the thread has ended.
        std::thread service([key] {
            Loom::QueueOnMainThread([key] { EventCenter::dispatchEvent("googleAdsRewardEvent", key); });
        });
        // Joining before the frame makes sure that the notice has been queued by the time the
        // frame runs.
        service.join();
        world.Frame(1.0f / 30.0f);
        EXPECT_EQ(GameControl::diamond, c.diamondsAfter);
    }
    // The four keys that pay nothing must not announce a change either, not even one of zero.
    EXPECT_EQ(g_diamondChanges, 1);
}

TEST_F(ControllerTest, AMissingTextKeyYieldsTheNoticeText) {
    // A missing key does not throw: the key comes back wrapped in a notice. checkLang is the way
    // to tell such a notice from a real text.
    EXPECT_EQ(GameControl::getLang("abc"), "没有这个key：abc的语言配置");
    EXPECT_FALSE(GameControl::checkLang("abc"));
    EXPECT_TRUE(GameControl::checkLang("hello"));
}

TEST_F(ControllerTest, ATemplateWithoutTheAskedComponentIsAnErrorNamingThePathAndType) {
    // The template lists no components, so a Transform can be asked for but a Canvas cannot.
    engine::Transform& made = GameControl::CreateFromTemplate<engine::Transform>("made", kPlainTemplate);
    EXPECT_EQ(made.gameObject().name(), "made");
    EXPECT_EQ(made.parent(), nullptr);
    try {
        GameControl::CreateFromTemplate<engine::Canvas>("canvas", kPlainTemplate);
        FAIL() << "a template without a Canvas made one";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(kPlainTemplate), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Canvas"), std::string::npos) << e.what();
    }
}

TEST_F(ControllerTest, StartMakesAFreshProgressKeepingASaveOfAnotherVersionBesideIt) {
    GameControl::Start();
    GameControl::AddDiamond(7);
    GameControl::saveGameProgress();
    // Drops the progress held in memory, so the 7 diamonds seen after the next Start can only come
    // from the save file.
    GameControl::ResetForTests();

    // The same version: the progress is read back.
    GameLib::Data::DataManager::init(data.path(), assets.path());
    Register();
    GameControl::Start();
    EXPECT_EQ(GameControl::diamond, 7);
    EXPECT_NE(GameLib::View::UIManager::getUI("mainui"), nullptr);
    GameControl::ResetForTests();
    GameLib::View::UIManager::closeUI("mainui");

    // Another version: a fresh progress, and the old save kept as tmp.trn.v1.
    wx_test::WriteFile(assets / "defaultConfig.bytes", "gameProVersion=2\n");
    GameLib::Data::DataManager::init(data.path(), assets.path());
    Register();
    // Lowers the threshold so that the message about the version mismatch reaches the capture.
    // TearDown restores the former level.
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    GameControl::Start();
    EXPECT_EQ(GameControl::diamond, 0);
    EXPECT_TRUE(log.Contains("当前存档的版本号和当前游戏不符"));
    EXPECT_TRUE(std::filesystem::exists(SavePath() + ".v1"));
    EXPECT_EQ(holder->GamePro()->Version(), "2");
    EXPECT_EQ(holder->GamePro()->ToBattleHeroId(), -1);
}

// Builds of two versions run in turn: each start of the other version keeps the save it
// replaces, and no later change writes over a copy kept before.
TEST_F(ControllerTest, ChangingVersionsBackAndForthNeverLosesAKeptSave) {
    // One whole run of a build: forget the last run, set the version, start, earn diamonds and
    // save. The save it leaves is what the next run finds.
    const auto run = [this](const std::string& runVersion, std::int32_t diamondsToAdd) {
        GameControl::ResetForTests();
        GameLib::View::UIManager::closeUI("mainui");
        wx_test::WriteFile(assets / "defaultConfig.bytes", "gameProVersion=" + runVersion + "\n");
        GameLib::Data::DataManager::init(data.path(), assets.path());
        Register();
        GameControl::Start();
        GameControl::AddDiamond(diamondsToAdd);
        GameControl::saveGameProgress();
    };
    // The second run keeps the save of version 1 with 7 diamonds, and the third keeps that of
    // version 2. The third starts afresh, so it saves 3 and not 10. The fourth finds the name
    // tmp.trn.v1 taken and keeps that save as tmp.trn.v1.~2~.
    run("1", 7);  // the player's first progress
    run("2", 0);
    run("1", 3);
    run("2", 0);

    // Every save replaced by a version change is on disk, each under its own name; the first
    // copy of a version has the plain name.
    std::map<std::string, std::pair<std::string, std::int32_t>> kept;
    for (const auto& entry : std::filesystem::directory_iterator(data / "tmp")) {
        const std::string name = entry.path().filename().string();
        // Skips the current save, tmp.trn, which has no version suffix.
        if (!name.starts_with("tmp.trn.v"))
            continue;
        const std::string bytes = wx_test::ReadFile(entry.path().string());
        GameLib::Data::GameData record;
        record.UnmarshalBinary(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        ASSERT_NE(record.gamePro, nullptr) << name;
        // Keyed by file name, because a directory is listed in no particular order.
        kept[name] = {record.gamePro->Version(), record.gamePro->Diamond()};
    }
    using Kept = std::map<std::string, std::pair<std::string, std::int32_t>>;
    EXPECT_EQ(kept, (Kept{{"tmp.trn.v1", {"1", 7}}, {"tmp.trn.v1.~2~", {"1", 3}}, {"tmp.trn.v2", {"2", 0}}}));
}

TEST_F(ControllerTest, StartWithoutTheProgressVersionFailsNamingTheKey) {
    // A readable config that merely lacks the version key. Start must refuse it with an error that
    // names the key.
    wx_test::WriteFile(assets / "defaultConfig.bytes", "cdnPath=local\n");
    GameLib::Data::DataManager::init(data.path(), assets.path());
    Register();
    try {
        GameControl::Start();
        FAIL() << "started without a progress version";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("gameProVersion"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace GameControlTest
