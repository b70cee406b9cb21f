/*
 * Checks how RewardedAdControl carries a reward from the ad service's thread to listeners on the
 * main thread. The service reports on its own thread, the reward waits in a queue, and a world
 * frame dispatches it as an event. Tests alternate Drain, which waits for the service's thread,
 * with Frame, which runs the main thread's side, so the order of these calls decides what can be
 * observed. The queue and the service are shared between tests, and the fixture resets them around
 * each one.
 */
#include "game/ads/RewardedAdControl.hpp"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/RewardedVideoService.hpp"
#include "engine/render/RenderScene.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/thread/Loom.hpp"
#include "framework/thread/LoomQueue.hpp"

namespace {

using engine::AdFailureMode;
using engine::RewardedVideoService;
using GameLib::Event::EventCenter;
using GameLib::Event::EventData;

// The reward events as the game controller would hear them.
struct RewardListener {
    void OnReward(std::string_view, const EventData& data) {
        keys.push_back(std::any_cast<std::string>(data));
        // Once a reward has arrived on another thread the flag stays false, whatever follows.
        allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
    }

    std::vector<std::string> keys;
    bool allOnMainThread = true;
    // Taken when the fixture is built, which happens on the thread that runs the test.
    std::thread::id mainThread = std::this_thread::get_id();
};

class RewardedAdControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Entries left over from an earlier test would otherwise be dispatched in this one's first
        // frame.
        LoomQueue::Instance().Clear();
        RewardedVideoService::Initialize("test-ad-app-id");
        // With no playing time, a shown ad reports its end without holding up Drain.
        RewardedVideoService::SetVideoSeconds(0.0f);
        Loom::Current();
        EventCenter::addListener(RewardedAdControl::kRewardEvent, rewards, &RewardListener::OnReward);
    }
    void TearDown() override {
        // The service goes down before the queue is cleared, since a late callback could otherwise
        // add to it again. The listener is removed here because it points at a member of this
        // fixture.
        RewardedVideoService::Shutdown();
        EventCenter::removeListener(RewardedAdControl::kRewardEvent, rewards, &RewardListener::OnReward);
        LoomQueue::Instance().Clear();
    }

    void Frame() { world.Frame(1.0f / 30.0f); }

    // Waits for a marker posted behind everything already asked of the ad service: afterwards
    // every callback asked for so far has run on the service's thread.
    void Drain() {
        // Shared, because a promise cannot be copied along with the lambda, and because the marker
        // may still run after the wait below has timed out and this function has returned.
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> ran = done->get_future();
        RewardedVideoService::Post(std::chrono::steady_clock::duration::zero(), "marker",
                                   [done] { done->set_value(); });
        // The time limit turns a stuck service into a failure instead of a hang. A failed ASSERT
        // leaves only Drain, so the calling test goes on.
        ASSERT_EQ(ran.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }

    // The control made and started, with its first ad answered.
    RewardedAdControl& StartedControl() {
        RewardedAdControl& ads = RewardedAdControl::current();
        // The first load begins in the control's Start, so a frame must run before there is an
        // answer to wait for.
        Frame();
        Drain();
        return ads;
    }

    engine::RenderScene scene;  // where a shown ad plays its video
    // Declared before the world, which is built on it and is destroyed first.
    engine::ManualClock clock;
    engine::World world{clock};
    RewardListener rewards;
};

TEST_F(RewardedAdControlTest, ARewardFromTheServiceThreadIsDispatchedOnTheMainThreadAtTheQueuesNextRun) {
    engine::LogCapture log;
    RewardedAdControl& ads = RewardedAdControl::current();
    EXPECT_EQ(&RewardedAdControl::current(), &ads);
    EXPECT_EQ(ads.gameObject().name(), "RewardedAdControl");
    ads.init();
    EXPECT_TRUE(log.Contains("google ads init"));
    EXPECT_FALSE(ads.openAd("adsRewardGold")) << "no ad before the control starts";

    Frame();  // Start loads the first ad
    Drain();
    EXPECT_TRUE(log.Contains("HandleRewardedAdLoaded event received"));
    ASSERT_TRUE(ads.isAdLoaded());
    EXPECT_TRUE(ads.openAd("adsRewardDiamond"));
    EXPECT_TRUE(log.Contains("广告视频开始播放！"));

    Drain();  // opening, reward and closed have been reported on the service's thread
    EXPECT_TRUE(log.Contains("HandleRewardedAdOpening event received"));
    EXPECT_TRUE(log.Contains("HandleRewardedAdRewarded event received for 1 Reward"));
    EXPECT_TRUE(log.Contains("HandleRewardedAdClosed event received"));
    EXPECT_TRUE(rewards.keys.empty()) << "nothing reaches the game from the service's thread";
    Drain();  // a load started on the service's thread would have answered by now
    EXPECT_FALSE(ads.isAdLoaded()) << "the next ad is made on the main thread";

    // This frame does two things: it dispatches the queued reward and makes the next ad, whose
    // answer the Drain below waits for.
    Frame();
    EXPECT_EQ(rewards.keys, (std::vector<std::string>{"adsRewardDiamond"}));
    EXPECT_TRUE(rewards.allOnMainThread);

    Drain();
    EXPECT_TRUE(ads.isAdLoaded()) << "a closed ad is replaced at once";
    world.UnloadScene();
    EXPECT_EQ(&RewardedAdControl::current(), &ads) << "the control survives scene loads";
}

TEST_F(RewardedAdControlTest, EachRewardCarriesTheKeyOfTheLatestOffer) {
    engine::LogCapture log;
    RewardedAdControl& ads = StartedControl();
    for (const char* key : {"adsRewardGold", "OpenGame"}) {
        ASSERT_TRUE(ads.openAd(key));
        Drain();
        Frame();  // the reward, and the next ad made
        Drain();  // the next ad loaded
    }
    EXPECT_EQ(rewards.keys, (std::vector<std::string>{"adsRewardGold", "OpenGame"}));
}

// The two flags differ in time: shown is the immediate answer of openAd, loadedAfterwards the
// state after further frames. A failing show still answers true, as the ad was loaded and the
// failure only arrives by callback.
struct FailureCase {
    const char* name;
    AdFailureMode mode;
    bool shown;          // what openAd answers
    const char* logged;  // the callback's line
    bool loadedAfterwards;
};

TEST_F(RewardedAdControlTest, AFailedLoadOrShowIsLoggedAndGrantsNothing) {
    const FailureCase cases[] = {
        {"load fails", AdFailureMode::FailLoad, false,
         "HandleRewardedAdFailedToLoad event received with message: no fill: the ad service stand-in is set "
         "to fail loads",
         false},
        {"show fails", AdFailureMode::FailShow, true,
         "HandleRewardedAdFailedToShow event received with message: the ad service stand-in is set to fail "
         "shows",
         true},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Set before the control's first frame, because that frame already starts a load.
        RewardedVideoService::SetFailureMode(c.mode);
        RewardedAdControl& ads = RewardedAdControl::current();
        Frame();
        Drain();
        EXPECT_EQ(ads.openAd("adsRewardDiamond"), c.shown);
        EXPECT_EQ(log.Contains("广告没有加载完成!"), !c.shown);
        Drain();
        // Several frames give a replacement ad time to be made, and would also reveal a retry
        // after a failed load.
        for (int i = 0; i < 3; ++i)
            Frame();
        Drain();
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(rewards.keys.empty());
        EXPECT_EQ(ads.isAdLoaded(), c.loadedAfterwards) << "nothing retries a failed load";
        // Makes the next case begin with a new control that loads its first ad under that case's
        // mode.
        world.DestroyImmediate(ads.gameObject());
    }
}

TEST_F(RewardedAdControlTest, ARewardQueuedForAControlThatIsGoneIsDropped) {
    RewardedAdControl& ads = StartedControl();
    ASSERT_TRUE(ads.openAd("adsRewardDiamond"));
    Drain();
    // At this point the reward is queued but not dispatched. The next frame must take it off the
    // queue without announcing it.
    world.DestroyImmediate(ads.gameObject());
    Frame();
    EXPECT_TRUE(rewards.keys.empty());
    EXPECT_EQ(LoomQueue::Instance().PendingCount(), 0u);

    RewardedAdControl& fresh = RewardedAdControl::current();
    EXPECT_NE(&fresh, nullptr);
    EXPECT_FALSE(fresh.isAdLoaded()) << "a new control loads when it starts";
}

}  // namespace
