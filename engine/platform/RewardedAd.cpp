/*
 * Moves one rewarded ad through its phases, in a state that queued jobs hold by shared pointer, so
 * it stays alive after the ad object is gone. LoadAd and Show check and change the phase under the
 * state's mutex, then post jobs to RewardedVideoService. Those jobs settle the phase and report
 * through Notify, which stays silent once the state is detached. A full run goes Idle, Loading,
 * Loaded, Showing, Closed, and Show is accepted only in Loaded.
 */
#include "engine/platform/RewardedAd.hpp"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/platform/VideoPlaceholder.hpp"
#include "engine/render/RenderScene.hpp"

namespace engine {

// Read and written under State::mutex. LoadAd may start from every phase but Showing, so a Closed
// or Failed ad can be loaded again.
enum class AdPhase { Idle, Loading, Loaded, Showing, Closed, Failed };

// Shared with the worker's jobs, which may outlive the RewardedAd that posted them.
struct RewardedAd::State {
    explicit State(std::string unit) : unitId(std::move(unit)) {}

    std::string unitId;
    mutable std::mutex mutex;
    RewardedAdCallbacks callbacks;
    AdPhase phase = AdPhase::Idle;
    // Number of the newest accepted load. After two quick loads, job 1 finds 2 here and returns
    // without a report, so only the second one answers.
    std::uint64_t loadSerial = 0;
    bool detached = false;
};

namespace {

using StatePtr = std::shared_ptr<RewardedAd::State>;

// Copies the callback under the lock and calls it outside, so the callback may destroy its ad,
// make a new one or clear callbacks.
template <class Pick, class... Args>
void Notify(const StatePtr& state, Pick pick, const Args&... args) {
    // std::mutex is not recursive: a callback that asks its own ad IsLoaded would deadlock if the
    // lock were still held during the call.
    std::unique_lock lock(state->mutex);
    if (state->detached)
        return;
    // The pickers return by value, so this is a copy that stays valid even if the callbacks are
    // replaced while it runs.
    const auto callback = pick(state->callbacks);
    lock.unlock();
    if (callback)
        callback(args...);
}

// A zero delay still means the worker's queue, not a direct call. LoadAd and Show depend on that
// when they post while holding the mutex that Notify will take.
void PostNow(std::string what, std::function<void()> job) {
    RewardedVideoService::Post(std::chrono::steady_clock::duration::zero(), std::move(what), std::move(job));
}

// Leaves the phase alone: an ad refused by FailShow is still Loaded and can be shown once the mode
// changes.
void ReportShowFailure(const StatePtr& state, std::string message) {
    PostNow("failed-to-show callback", [state, message = std::move(message)] {
        Notify(
            state, [](const RewardedAdCallbacks& c) { return c.failedToShow; }, message);
    });
}

}  // namespace

RewardedAd::RewardedAd(std::string adUnitId) : state_(std::make_shared<State>(std::move(adUnitId))) {}

RewardedAd::~RewardedAd() {
    ClearCallbacks();
}

// Jobs look up their callback when they run, so reports still queued go to the new set, even after
// a ClearCallbacks.
void RewardedAd::SetCallbacks(RewardedAdCallbacks callbacks) {
    std::lock_guard lock(state_->mutex);
    state_->callbacks = std::move(callbacks);
    state_->detached = false;
}

void RewardedAd::ClearCallbacks() {
    RewardedAdCallbacks old;
    {
        std::lock_guard lock(state_->mutex);
        old = std::move(state_->callbacks);
        // A moved-from std::function has an unspecified value, so the fields are emptied
        // explicitly.
        state_->callbacks = {};
        state_->detached = true;
    }
    // `old` goes here, outside the lock: its captures may own things that lock it again.
}

void RewardedAd::LoadAd(const AdRequest&) {
    // The jobs capture this pointer rather than `this`, which may be destroyed before they run.
    const StatePtr state = state_;
    std::uint64_t serial = 0;
    {
        std::lock_guard lock(state->mutex);
        // Neither phase nor serial changes here, so the running show still reaches Closed.
        if (state->phase == AdPhase::Showing) {
            PostNow("failed-to-load callback", [state] {
                Notify(
                    state, [](const RewardedAdCallbacks& c) { return c.failedToLoad; },
                    std::string("the ad is showing; load another ad after it has closed"));
            });
            return;
        }
        // Reloading a Loaded ad gives up its readiness: IsLoaded is false until the new job has
        // succeeded.
        state->phase = AdPhase::Loading;
        serial = ++state->loadSerial;
    }
    // Decided now, so the answer follows the settings at the moment of the request.
    std::string failure;
    if (!RewardedVideoService::IsInitialized())
        failure = "the ad service is not initialised";
    else if (state->unitId.empty())
        failure = "no ad unit id was given";
    else if (RewardedVideoService::failureMode() == AdFailureMode::FailLoad)
        failure = "no fill: the ad service stand-in is set to fail loads";

    PostNow("load", [state, serial, failure = std::move(failure)] {
        {
            std::lock_guard lock(state->mutex);
            // A later load answers for itself.
            if (state->loadSerial != serial || state->phase != AdPhase::Loading)
                return;
            // Settled before the report and in its own lock scope, because Notify locks the same
            // mutex.
            state->phase = failure.empty() ? AdPhase::Loaded : AdPhase::Failed;
        }
        if (failure.empty())
            Notify(state, [](const RewardedAdCallbacks& c) { return c.loaded; });
        else
            Notify(
                state, [](const RewardedAdCallbacks& c) { return c.failedToLoad; }, failure);
    });
}

bool RewardedAd::IsLoaded() const {
    std::lock_guard lock(state_->mutex);
    return state_->phase == AdPhase::Loaded;
}

void RewardedAd::Show() {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->phase != AdPhase::Loaded) {
            ReportShowFailure(state_, "the ad is not loaded");
            return;
        }
        if (RewardedVideoService::failureMode() == AdFailureMode::FailShow) {
            ReportShowFailure(state_, "the ad service stand-in is set to fail shows");
            return;
        }
        // Claimed in the same lock as the check, so a second Show finds Showing and is refused:
        // one load gives at most one show.
        state_->phase = AdPhase::Showing;
    }
    const float seconds = RewardedVideoService::videoSeconds();
    // Snapshot for the overlay: if it is 1 here and Shutdown makes it 2, the check turns true and
    // the video ends at its next frame.
    const unsigned long generation = RewardedVideoService::generation();
    VideoPlaceholder::Begin(RenderScene::Current(), seconds,
                            [generation] { return RewardedVideoService::generation() != generation; });
    Log::Debug("rewarded video: playing the placeholder video");

    const StatePtr state = state_;
    PostNow("opening callback",
            [state] { Notify(state, [](const RewardedAdCallbacks& c) { return c.opening; }); });
    const auto length = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<float>(seconds));
    // The reward depends on this delay alone; the overlay counts the same length by itself and
    // neither signals the other.
    RewardedVideoService::Post(length, "reward and closed callbacks", [state] {
        {
            std::lock_guard lock(state->mutex);
            state->phase = AdPhase::Closed;
        }
        const AdReward reward{std::string(RewardedVideoService::kRewardType),
                              RewardedVideoService::kRewardAmount};
        Notify(
            state, [](const RewardedAdCallbacks& c) { return c.earnedReward; }, reward);
        // Looks at the state afresh, so when earnedReward destroys the ad or clears its callbacks,
        // closed is not called.
        Notify(state, [](const RewardedAdCallbacks& c) { return c.closed; });
    });
}

}  // namespace engine
