#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// How the stand-in answers, so that every path of the game's ad handling can be played.
enum class AdFailureMode {
    None,      // loads succeed, shows play the placeholder video and reward
    FailLoad,  // every load reports "failed to load"
    FailShow,  // loads succeed, every show reports "failed to show" (the ad stays loaded)
};

// What a watched ad grants, as the service reports it.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

// The rewarded-video advertising service of this build: a stand-in with the contract of a real
// one. Initialise it once with the application identifier; then each RewardedAd loads and
// shows. Every callback runs on the service's own worker thread, never on the caller's.
//
// The stand-in only checks that identifiers were given; it never logs or writes them.
class RewardedVideoService final {
public:
    RewardedVideoService() = delete;

    static constexpr float kDefaultVideoSeconds = 5.0f;
    static constexpr std::string_view kRewardType = "Reward";
    static constexpr double kRewardAmount = 1.0;

    // Main thread. An empty identifier leaves the service uninitialised (logged): loads then fail.
    static void Initialize(std::string_view appId);
    static bool IsInitialized();

    // Read when a load or show is asked for, so a test or a menu may switch it at any time.
    static void SetFailureMode(AdFailureMode mode);
    static AdFailureMode failureMode();
    // How long the placeholder video plays (real time); below 0 counts as 0.
    static void SetVideoSeconds(float seconds);
    static float videoSeconds();

    // Stops the worker: callbacks not yet made are dropped, a playing video ends without
    // reward, and the service is uninitialised with its settings back to the defaults. Not from
    // inside a callback (logged and ignored there). The host calls it when the run ends.
    static void Shutdown();

    // Incremented by Shutdown: work begun before it sees a different value and stops.
    static unsigned long generation();
    // Runs `job` on the worker thread after `delay` (the worker starts on first use).
    static void Post(std::chrono::steady_clock::duration delay, std::string what, std::function<void()> job);
};

}  // namespace engine
