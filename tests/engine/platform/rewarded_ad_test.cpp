/*
 * Drives RewardedAd through the ad service and checks which callbacks arrive, in what order and on
 * which thread. The fixture initialises the service with zero-length videos before a test and
 * shuts it down afterwards. Callbacks run on the service's thread and are turned into strings in a
 * Recorder, whose mutex and condition variable hand them over to the waiting test thread. A test
 * waits for a running total or a named event, or drains the queue when it has to show that
 * something did not arrive.
 */
#include "engine/platform/RewardedAd.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/platform/RewardedVideoService.hpp"
#include "engine/render/RenderScene.hpp"

namespace engine {
namespace {

using Events = std::vector<std::string>;

// Collects what the ads report, from whichever thread, and lets the test wait for it.
class Recorder {
public:
    void Add(std::string event) {
        {
            std::lock_guard lock(mutex_);
            events_.push_back(std::move(event));
            // The comparison happens inside the lock because the flag is read from the test thread
            // while the worker may still be adding events.
            if (std::this_thread::get_id() == mainThread_)
                onMainThread_ = true;
        }
        // Notifying after the inner scope has released the mutex lets a woken waiter take it at
        // once.
        changed_.notify_all();
    }

    // True when `count` events arrived before a generous deadline.
    bool WaitFor(std::size_t count) {
        // The count is a total since the recorder was made, not a number of new events. The
        // predicate is tested before sleeping, so events that arrived before the call count too.
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return events_.size() >= count; });
    }
    bool WaitForEvent(const std::string& event) {
        std::unique_lock lock(mutex_);
        // The whole history is searched, so an event recorded earlier satisfies the wait
        // immediately. A marker therefore proves something only the first time a test drains.
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] {
            for (const std::string& e : events_)
                if (e == event)
                    return true;
            return false;
        });
    }

    // Returns a copy taken under the lock, so a test can compare it or edit it while the worker
    // goes on adding.
    Events events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    bool anyOnMainThread() const {
        std::lock_guard lock(mutex_);
        return onMainThread_;
    }

    // The lambdas keep a plain pointer to this recorder, so it must outlive every delivery. The
    // prefix is copied into each of them, which lets several ads share one recorder and still be
    // told apart.
    RewardedAdCallbacks Callbacks(const std::string& prefix = "") {
        RewardedAdCallbacks callbacks;
        callbacks.loaded = [this, prefix] { Add(prefix + "loaded"); };
        callbacks.failedToLoad = [this, prefix](const std::string& m) { Add(prefix + "failedToLoad: " + m); };
        callbacks.opening = [this, prefix] { Add(prefix + "opening"); };
        callbacks.failedToShow = [this, prefix](const std::string& m) { Add(prefix + "failedToShow: " + m); };
        callbacks.earnedReward = [this, prefix](const AdReward& r) {
            // The cast drops any fraction and keeps the text short: type "Reward" with amount 1
            // becomes "reward: Reward 1".
            Add(prefix + "reward: " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
        };
        callbacks.closed = [this, prefix] { Add(prefix + "closed"); };
        return callbacks;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Events events_;
    // Taken at construction. The recorder is a fixture member, so this is the thread that also
    // runs the test body.
    std::thread::id mainThread_ = std::this_thread::get_id();
    bool onMainThread_ = false;
};

class RewardedAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        RewardedVideoService::Initialize("test-ad-app-id");
        // Set again for each test because Shutdown puts the length back to its default.
        RewardedVideoService::SetVideoSeconds(0.0f);
    }
    // Some tests have already called Shutdown themselves, so a repeated call has to be harmless.
    void TearDown() override { RewardedVideoService::Shutdown(); }

    // Posts a marker behind everything already posted and waits for it: afterwards every
    // callback asked for so far has run (or was skipped).
    void Drain() {
        // Relies on jobs with zero delay running in the order they were posted. It must also work
        // without an initialised service, since one failure case shuts the service down before
        // draining.
        RewardedVideoService::Post(std::chrono::steady_clock::duration::zero(), "marker",
                                   [this] { recorder.Add("marker"); });
        ASSERT_TRUE(recorder.WaitForEvent("marker"));
    }

    RenderScene scene;  // where a shown ad draws its video
    Recorder recorder;
};

TEST_F(RewardedAdTest, ALoadedAdPlaysThenRewardsAndClosesAllOnTheWorkerThread) {
    RewardedAd ad("unit");
    ad.SetCallbacks(recorder.Callbacks());
    EXPECT_FALSE(ad.IsLoaded());
    ad.LoadAd(AdRequest{});
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_TRUE(ad.IsLoaded());

    ad.Show();
    // Four is the running total, with the "loaded" event from before the show included.
    ASSERT_TRUE(recorder.WaitFor(4));
    EXPECT_EQ(recorder.events(), (Events{"loaded", "opening", "reward: Reward 1", "closed"}));
    EXPECT_FALSE(recorder.anyOnMainThread());
    EXPECT_FALSE(ad.IsLoaded()) << "an ad is shown once";
}

// One row of the failure table. The expected events leave out the marker that draining adds, and
// loadedAfter is the state once everything has been delivered.
struct FailureCase {
    const char* name;
    std::function<void()> setUp;  // service settings before the ad is made
    std::string unitId;
    bool show;
    Events expected;
    bool loadedAfter;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedAdFailureTest : public RewardedAdTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RewardedAdFailureTest, EachFailureIsReportedThroughItsCallback) {
    const FailureCase& c = GetParam();
    // A std::function made from nullptr is empty, and calling it would throw
    // std::bad_function_call.
    if (c.setUp)
        c.setUp();
    RewardedAd ad(c.unitId);
    ad.SetCallbacks(recorder.Callbacks());
    ad.LoadAd(AdRequest{});
    // A load gives one answer, either "loaded" or "failedToLoad", so waiting for one event suits
    // every case. Showing adds the second.
    ASSERT_TRUE(recorder.WaitFor(1));
    if (c.show) {
        ad.Show();
        ASSERT_TRUE(recorder.WaitFor(2));
    }
    // The waits above stop at the expected number. Draining gives a surplus callback time to
    // arrive and fail the comparison.
    Drain();
    Events events = recorder.events();
    events.pop_back();  // the marker
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(ad.IsLoaded(), c.loadedAfter);
    EXPECT_FALSE(recorder.anyOnMainThread());
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, RewardedAdFailureTest,
    ::testing::Values(
        FailureCase{"LoadsFailWhenToldTo",
                    [] { RewardedVideoService::SetFailureMode(AdFailureMode::FailLoad); }, "unit", true,
                    Events{"failedToLoad: no fill: the ad service stand-in is set to fail loads",
                           "failedToShow: the ad is not loaded"},
                    false},
        FailureCase{"ShowsFailWhenToldToAndTheAdStaysLoaded",
                    [] { RewardedVideoService::SetFailureMode(AdFailureMode::FailShow); }, "unit", true,
                    Events{"loaded", "failedToShow: the ad service stand-in is set to fail shows"}, true},
        FailureCase{"LoadsFailBeforeTheServiceIsInitialised", [] { RewardedVideoService::Shutdown(); },
                    "unit", false, Events{"failedToLoad: the ad service is not initialised"}, false},
        FailureCase{"LoadsFailWithoutAnAdUnit", nullptr, "", false,
                    Events{"failedToLoad: no ad unit id was given"}, false}),
    [](const auto& test) { return std::string(test.param.name); });

// LoadAd is not called here at all, so Show has nothing to play and must answer through
// failedToShow.
TEST_F(RewardedAdTest, ShowingBeforeTheLoadAnswersReportsNotLoaded) {
    RewardedAd ad("unit");
    ad.SetCallbacks(recorder.Callbacks());
    ad.Show();
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ(recorder.events(), (Events{"failedToShow: the ad is not loaded"}));
}

TEST_F(RewardedAdTest, TheClosedCallbackMayReplaceItsOwnAdWithAFreshOneThatLoads) {
    // The game's pattern: when an ad closes, the holder drops it and loads the next one, on the
    // service's thread, from inside the closing ad's own callback.
    std::unique_ptr<RewardedAd> current;
    // Captures itself by reference so that the closed callback can call it again. The chain stops
    // at generation 2 because that ad is never shown.
    std::function<void(int)> createAndLoad = [&](int generation) {
        // From the second call on, this assignment destroys the previous ad while its closed
        // callback is still running.
        current = std::make_unique<RewardedAd>("unit");
        RewardedAdCallbacks callbacks = recorder.Callbacks(std::to_string(generation) + ":");
        // Replaces the recorder's own closed callback, so it has to record the event itself.
        // Creating the next ad comes last, since the old one is gone afterwards.
        callbacks.closed = [&, generation] {
            recorder.Add(std::to_string(generation) + ":closed");
            createAndLoad(generation + 1);
        };
        current->SetCallbacks(std::move(callbacks));
        current->LoadAd(AdRequest{});
    };
    createAndLoad(1);
    ASSERT_TRUE(recorder.WaitForEvent("1:loaded"));
    current->Show();
    // Besides waiting, this makes the worker's write to current visible here: the worker replaces
    // the pointer before it records "2:loaded" under the recorder's mutex.
    ASSERT_TRUE(recorder.WaitForEvent("2:loaded"));
    EXPECT_EQ(recorder.events(),
              (Events{"1:loaded", "1:opening", "1:reward: Reward 1", "1:closed", "2:loaded"}));
    EXPECT_TRUE(current->IsLoaded());
}

TEST_F(RewardedAdTest, NothingIsReportedForAnAdDestroyedOrClearedBeforeItsAnswer) {
    // The worker is held until both ads are set up, so their answers come after, every time.
    std::promise<void> go;
    // A shared_future can be copied into the posted lambda, which a plain future cannot.
    std::shared_future<void> released = go.get_future().share();
    RewardedVideoService::Post(std::chrono::steady_clock::duration::zero(), "hold",
                               [released] { released.wait(); });
    auto dropped = std::make_unique<RewardedAd>("unit");
    dropped->SetCallbacks(recorder.Callbacks("dropped:"));
    dropped->LoadAd(AdRequest{});
    dropped.reset();
    RewardedAd cleared("unit");
    cleared.SetCallbacks(recorder.Callbacks("cleared:"));
    cleared.LoadAd(AdRequest{});
    cleared.ClearCallbacks();
    // Must come before draining, as the marker is queued behind the held job and would otherwise
    // never run.
    go.set_value();
    Drain();
    EXPECT_EQ(recorder.events(), (Events{"marker"}));
    EXPECT_TRUE(cleared.IsLoaded()) << "clearing the callbacks does not stop the load";
}

TEST_F(RewardedAdTest, ShutdownEndsAPlayingVideoWithoutReward) {
    // Overrides the fixture's zero length so that the video is still playing when Shutdown is
    // called.
    RewardedVideoService::SetVideoSeconds(3600.0f);
    RewardedAd ad("unit");
    ad.SetCallbacks(recorder.Callbacks());
    ad.LoadAd(AdRequest{});
    ASSERT_TRUE(recorder.WaitFor(1));
    ad.Show();
    ASSERT_TRUE(recorder.WaitForEvent("opening"));
    RewardedVideoService::Shutdown();
    EXPECT_EQ(recorder.events(), (Events{"loaded", "opening"}));
    EXPECT_FALSE(RewardedVideoService::IsInitialized());
    EXPECT_EQ(RewardedVideoService::videoSeconds(), RewardedVideoService::kDefaultVideoSeconds);
}

TEST_F(RewardedAdTest, AnEmptyApplicationIdIsAWarningAndLeavesTheServiceUninitialised) {
    LogCapture log;
    // SetUp has already initialised the service, so an empty id must also undo that, not merely
    // fail to start it.
    RewardedVideoService::Initialize("");
    EXPECT_FALSE(RewardedVideoService::IsInitialized());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    RewardedVideoService::Initialize("test-ad-app-id");
    EXPECT_TRUE(RewardedVideoService::IsInitialized());
    EXPECT_FALSE(log.Contains("test-ad-app-id")) << "identifiers are never logged";
}

TEST_F(RewardedAdTest, AFailingCallbackIsLoggedAndTheNextOneStillRuns) {
    LogCapture log;
    RewardedAd ad("unit");
    RewardedAdCallbacks callbacks = recorder.Callbacks();
    // This replaces the recording callback, so no "loaded" event will come and the test drains to
    // learn that the load has answered. An exception escaping the worker's thread function would
    // end the process.
    callbacks.loaded = [] { throw std::runtime_error("listener broke"); };
    ad.SetCallbacks(std::move(callbacks));
    ad.LoadAd(AdRequest{});
    Drain();
    ad.Show();
    ASSERT_TRUE(recorder.WaitForEvent("closed"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("listener broke"));
}

}  // namespace
}  // namespace engine
