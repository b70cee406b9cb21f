/*
 * Keeps the settings and the single job worker of the process in one static record, guarded by its
 * mutex except for the atomic generation. Post creates the worker if there is none and hands it
 * each job with a due time. Shutdown takes the worker out, resets the settings and raises the
 * generation under the lock, then joins with the lock released.
 */
#include "engine/platform/RewardedVideoService.hpp"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/platform/AdWorker.hpp"

namespace engine {
namespace {

struct ServiceState {
    std::mutex mutex;
    std::unique_ptr<AdWorker> worker;
    bool initialized = false;
    AdFailureMode failure = AdFailureMode::None;
    float videoSeconds = RewardedVideoService::kDefaultVideoSeconds;
    // Atomic because generation() reads it without the mutex, as the video overlay does on each
    // frame.
    std::atomic<unsigned long> generation{1};
    // The worker Shutdown is joining: what its last job posts is dropped, not run on a new one.
    std::thread::id stoppingWorker;
};

ServiceState& State() {
    // Built on first use, so callers do not depend on the order in which static objects are
    // constructed.
    static ServiceState state;
    return state;
}

}  // namespace

void RewardedVideoService::Initialize(std::string_view appId) {
    ServiceState& state = State();
    {
        std::lock_guard lock(state.mutex);
        // A later call with an empty id switches the service off again. The worker is started
        // either way, since failed loads are reported on it too.
        state.initialized = !appId.empty();
        if (!state.worker)
            state.worker = std::make_unique<AdWorker>();
    }
    if (appId.empty())
        Log::Warning("rewarded video: initialised without an application id; ads will fail to load");
    else
        Log::Debug("rewarded video: service initialised (stand-in)");
}

bool RewardedVideoService::IsInitialized() {
    ServiceState& state = State();
    std::lock_guard lock(state.mutex);
    return state.initialized;
}

void RewardedVideoService::SetFailureMode(AdFailureMode mode) {
    ServiceState& state = State();
    std::lock_guard lock(state.mutex);
    state.failure = mode;
}

AdFailureMode RewardedVideoService::failureMode() {
    ServiceState& state = State();
    std::lock_guard lock(state.mutex);
    return state.failure;
}

void RewardedVideoService::SetVideoSeconds(float seconds) {
    ServiceState& state = State();
    std::lock_guard lock(state.mutex);
    // NaN fails the comparison and so becomes 0 as well.
    state.videoSeconds = seconds > 0.0f ? seconds : 0.0f;
}

float RewardedVideoService::videoSeconds() {
    ServiceState& state = State();
    std::lock_guard lock(state.mutex);
    return state.videoSeconds;
}

void RewardedVideoService::Shutdown() {
    ServiceState& state = State();
    std::unique_ptr<AdWorker> worker;
    {
        std::lock_guard lock(state.mutex);
        // A worker cannot join itself, so the call is refused before any setting has changed.
        if (state.worker && state.worker->IsWorkerThread()) {
            Log::Error(
                "rewarded video: Shutdown was called from an ad callback; call it from the main thread");
            return;
        }
        // Must be noted before the worker is moved out: during the join Post finds no worker, and
        // without this id a job's own post would start a new one.
        if (state.worker)
            state.stoppingWorker = state.worker->threadId();
        worker = std::move(state.worker);
        state.initialized = false;
        state.failure = AdFailureMode::None;
        state.videoSeconds = kDefaultVideoSeconds;
        ++state.generation;
    }
    // Joined outside the lock: a job still running may ask the service for its settings.
    worker.reset();
    // Cleared only after the join, because the system may give the same id to a later thread,
    // whose posts would then be dropped.
    std::lock_guard lock(state.mutex);
    state.stoppingWorker = {};
}

unsigned long RewardedVideoService::generation() {
    return State().generation.load();
}

void RewardedVideoService::Post(std::chrono::steady_clock::duration delay, std::string what,
                                std::function<void()> job) {
    ServiceState& state = State();
    std::lock_guard lock(state.mutex);
    // A default id equals that of no running thread, so outside a shutdown nobody is turned away
    // here.
    if (std::this_thread::get_id() == state.stoppingWorker)
        return;
    if (!state.worker)
        state.worker = std::make_unique<AdWorker>();
    // The delay counts from this call, not from the moment the worker reaches the job.
    state.worker->Post(AdWorker::Clock::now() + delay, std::move(what), std::move(job));
}

}  // namespace engine
