/*
 * Drives one ad object through a cycle: Start creates and loads it, openAd shows it, and the
 * closed callback queues the creation of its successor. The callbacks carry a Ref to the control
 * instead of a raw pointer, and the queued steps resolve it before use, so they do nothing once
 * the control is gone. eventName joins the two ends: openAd writes it, and dispatchReward reads it
 * when the queue runs.
 */
#include "game/ads/RewardedAdControl.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/BuildSettings.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/thread/Loom.hpp"

engine::Ref<RewardedAdControl> RewardedAdControl::_instance;

RewardedAdControl& RewardedAdControl::current() {
    if (RewardedAdControl* control = _instance.Get())
        return *control;
    engine::World& world = engine::World::Current();
    engine::GameObject& object = world.CreateGameObject("RewardedAdControl");
    world.DontDestroyOnLoad(object);
    RewardedAdControl& control = object.AddComponent<RewardedAdControl>();
    // Only this path fills _instance, so a control added to some other object directly is not
    // found by current().
    _instance = &control;
    return control;
}

void RewardedAdControl::init() {
    engine::Log::Debug("google ads init");
}

void RewardedAdControl::Start() {
    CreateAndLoadRewardedAd();
}

void RewardedAdControl::OnDestroy() {
    // The callbacks are detached while the ad still exists. After the reset, openAd and isAdLoaded
    // see a null pointer and return false.
    if (rewardedAd)
        rewardedAd->ClearCallbacks();
    rewardedAd.reset();
}

bool RewardedAdControl::openAd(const std::string& key) {
    // Stored before the checks, so an offer that returns false still replaces the key.
    eventName = key;
    if (!rewardedAd)
        return false;
    if (!rewardedAd->IsLoaded()) {
        engine::Log::Debug("广告没有加载完成!");
        return false;
    }
    rewardedAd->Show();
    engine::Log::Debug("广告视频开始播放！");
    return true;
}

bool RewardedAdControl::isAdLoaded() const {
    return rewardedAd && rewardedAd->IsLoaded();
}

void RewardedAdControl::CreateAndLoadRewardedAd() {
    if (rewardedAd)
        rewardedAd->ClearCallbacks();
    // The new ad is constructed before the assignment frees the old one, so both exist for a
    // moment; the old one has already lost its callbacks by then.
    rewardedAd = std::make_unique<engine::RewardedAd>(std::string(engine::BuildSettings::rewardedAdUnitId()));

    // Each callback copies this reference, because the service may report after the control has
    // been destroyed.
    const engine::Ref<RewardedAdControl> self(this);
    engine::RewardedAdCallbacks callbacks;
    callbacks.loaded = [self] { HandleRewardedAdLoaded(self); };
    callbacks.failedToLoad = [self](const std::string& message) {
        HandleRewardedAdFailedToLoad(self, message);
    };
    callbacks.opening = [self] { HandleRewardedAdOpening(self); };
    callbacks.failedToShow = [self](const std::string& message) {
        HandleRewardedAdFailedToShow(self, message);
    };
    callbacks.earnedReward = [self](const engine::AdReward& reward) { HandleUserEarnedReward(self, reward); };
    callbacks.closed = [self] { HandleRewardedAdClosed(self); };
    // Callbacks are set before the load starts, so that an early result already finds its handler.
    rewardedAd->SetCallbacks(std::move(callbacks));
    rewardedAd->LoadAd(CreateAdRequest());
}

void RewardedAdControl::dispatchReward() {
    GameLib::Event::EventCenter::dispatchEvent(kRewardEvent, eventName);
}

void RewardedAdControl::HandleRewardedAdLoaded(engine::Ref<RewardedAdControl>) {
    engine::Log::Debug("HandleRewardedAdLoaded event received");
}

void RewardedAdControl::HandleRewardedAdFailedToLoad(engine::Ref<RewardedAdControl>,
                                                     const std::string& message) {
    // Nothing retries: later offers find no ad and grant nothing.
    engine::Log::Debug("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void RewardedAdControl::HandleRewardedAdOpening(engine::Ref<RewardedAdControl>) {
    engine::Log::Debug("HandleRewardedAdOpening event received");
}

void RewardedAdControl::HandleRewardedAdFailedToShow(engine::Ref<RewardedAdControl>,
                                                     const std::string& message) {
    engine::Log::Debug("HandleRewardedAdFailedToShow event received with message: " + message);
}

void RewardedAdControl::HandleUserEarnedReward(engine::Ref<RewardedAdControl> sender,
                                               const engine::AdReward& reward) {
    // The amount and type are only logged: what is granted depends on the offer's key alone.
    engine::Log::Debug(
        fmt::format("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type));
    // The reference is resolved inside the queued function, not before queuing, because the
    // control can be destroyed while the entry waits.
    Loom::QueueOnMainThread([sender] {
        if (RewardedAdControl* control = sender.Get())
            control->dispatchReward();
    });
}

void RewardedAdControl::HandleRewardedAdClosed(engine::Ref<RewardedAdControl> sender) {
    engine::Log::Debug("HandleRewardedAdClosed event received");
    // The ad belongs to the main thread: the next one is made and loaded there.
    Loom::QueueOnMainThread([sender] {
        // Replacing the ad from the queue also means that the ad is not destroyed from within its
        // own closed callback.
        if (RewardedAdControl* control = sender.Get())
            control->CreateAndLoadRewardedAd();
    });
}
