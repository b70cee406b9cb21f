#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/RewardedVideoService.hpp"

namespace engine {

// A plain ad request: no targeting, keywords or extras.
struct AdRequest {};

// What a rewarded ad reports, each on the service's worker thread. An unset callback is skipped.
struct RewardedAdCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void(const AdReward& reward)> earnedReward;
    std::function<void()> closed;
};

// One rewarded ad of one ad unit: load it, ask whether it is loaded, show it once. A shown ad
// plays the placeholder video (VideoPlaceholder) over the current render scene for the
// service's video length, then reports the reward and its closing; a new ad is made for the
// next offer.
//
// Load, Show and the callback setters belong to the main thread (Show adds the overlay to the
// render scene); IsLoaded may be asked anywhere. Destroying the ad, or clearing its callbacks,
// from any thread (a callback of its own included) means none of its callbacks runs after.
class RewardedAd final {
public:
    explicit RewardedAd(std::string adUnitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    void SetCallbacks(RewardedAdCallbacks callbacks);
    void ClearCallbacks();

    // Reports loaded or failedToLoad. A load while the ad is showing fails.
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    // Reports opening, then after the video earnedReward and closed; or failedToShow when the
    // ad is not loaded (or the service is set to fail shows).
    void Show();

    // The ad's state, shared with the service's pending jobs (defined with the implementation).
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
