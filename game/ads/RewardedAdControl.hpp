#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/platform/RewardedAd.hpp"
#include "engine/platform/RewardedVideoService.hpp"
#include "game/data/GameLogicEventConst.hpp"

// The game's one rewarded video ad. It loads an ad when it starts, shows it when an offer asks
// (openAd), turns the service's reward into the game event "googleAdsRewardEvent" carrying the
// offer's reward key, and loads the next ad once one has closed. What a key grants is the game
// controller's business.
//
// The ad service reports on its own thread. Its callbacks only log there; everything that
// touches the game (the reward event, and the reload after an ad closed) is handed to the
// main-thread queue and runs at its next run, and only while this component lives.
//
// A scene-independent singleton (`current`); everything but the callbacks is main thread only.
class RewardedAdControl final : public engine::Behaviour {
public:
    static constexpr std::string_view kRewardEvent =
        GameLogic::Data::GameLogicEventConst::googleAdsRewardEvent;

    RewardedAdControl() = default;

    // The control, made on first use on a scene object of its own that survives scene loads.
    static RewardedAdControl& current();

    // Announces the ad initialisation; the start-up chain initialises the ad service before.
    void init();
    // Remembers `key` for the next reward and shows the ad when one has loaded. True when an ad
    // was asked to show; false when none has loaded yet (or the last load failed), in which case
    // nothing is granted. A show that the service then refuses is only logged.
    bool openAd(const std::string& key);
    // Drops the current ad (its callbacks first) and starts loading a new one.
    void CreateAndLoadRewardedAd();
    static engine::AdRequest CreateAdRequest() { return {}; }

    // Whether the current ad has loaded and not been shown yet.
    bool isAdLoaded() const;

    // The ad service's callbacks, on its thread. `sender` is the control that made the ad; they
    // touch it only through the main-thread queue.
    static void HandleRewardedAdLoaded(engine::Ref<RewardedAdControl> sender);
    static void HandleRewardedAdFailedToLoad(engine::Ref<RewardedAdControl> sender,
                                             const std::string& message);
    static void HandleRewardedAdOpening(engine::Ref<RewardedAdControl> sender);
    static void HandleRewardedAdFailedToShow(engine::Ref<RewardedAdControl> sender,
                                             const std::string& message);
    static void HandleUserEarnedReward(engine::Ref<RewardedAdControl> sender, const engine::AdReward& reward);
    static void HandleRewardedAdClosed(engine::Ref<RewardedAdControl> sender);

    // The reward key of the last offer, sent with the reward event. Main thread.
    std::string eventName;

protected:
    // Loads the first ad.
    void Start() override;
    // No callback of the ad runs after this.
    void OnDestroy() override;

private:
    // Main thread, from the queue: the reward event with the key held now.
    void dispatchReward();

    std::unique_ptr<engine::RewardedAd> rewardedAd;
    static engine::Ref<RewardedAdControl> _instance;
};
