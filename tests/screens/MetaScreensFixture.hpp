#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/platform/RewardedVideoService.hpp"
#include "framework/thread/Loom.hpp"
#include "framework/thread/LoomQueue.hpp"
#include "framework/widgets/ITextProvider.hpp"
#include "game/ads/RewardedAdControl.hpp"
#include "game/control/GameControl.hpp"
#include "game/control/GameTextProvider.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "framework/events/EventCenter.hpp"
#include "screens/PromptUI.hpp"
#include "screens/TooltipItem.hpp"
#include "screens/shop/ShopPageItem.hpp"
#include "screens/shop/ShopUI.hpp"
#include "tests/screens/PackedScreens.hpp"

namespace ScreenTest {

// The packed meta screens with what they lean on at start-up: the language labels' text
// provider, the game clock on a clock of the test, the game's logic running, and the ad
// stand-in with a zero-length video.
template <int W, int H>
class MetaScreensAt : public PackedScreensAt<W, H> {
protected:
    using Base = PackedScreensAt<W, H>;

    void SetUp() override {
        Base::SetUp();
        if (this->IsSkipped())
            return;
        GameLib::UI::ITextProvider::SetCurrent(&GameLogic::Control::GameTextProvider::instance());
        GameLogic::Control::GameControl::SetWallClock(&wall);
        GameLogic::Control::GameControl::SetServerTime(kNow);
        GameLogic::Control::GameControl::UnPause();
        LoomQueue::Instance().Clear();
        engine::RewardedVideoService::Initialize("test-ad-app-id");
        engine::RewardedVideoService::SetVideoSeconds(0.0f);
        Loom::Current();
        // As the controller's start does: the ad rewards reach the controller.
        GameLib::Event::EventCenter::addListener(GameLogic::Data::GameLogicEventConst::googleAdsRewardEvent,
                                                 &GameLogic::Control::GameControl::adsFun);
    }

    void TearDown() override {
        GameLib::Event::EventCenter::removeListener(GameLogic::Data::GameLogicEventConst::googleAdsRewardEvent,
                                                    &GameLogic::Control::GameControl::adsFun);
        engine::RewardedVideoService::Shutdown();
        LoomQueue::Instance().Clear();
        GameLib::UI::ITextProvider::SetCurrent(nullptr);
        GameLogic::Control::GameControl::SetWallClock(nullptr);
        Base::TearDown();
    }

    // Waits until the ad service has answered everything asked of it so far.
    static void DrainAds() {
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> ran = done->get_future();
        engine::RewardedVideoService::Post(std::chrono::steady_clock::duration::zero(), "marker",
                                           [done] { done->set_value(); });
        ASSERT_EQ(ran.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }

    // The texts of the floating tips shown so far.
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        engine::GameObject* prompt = GameLib::View::UIManager::getUI("promptui");
        if (prompt == nullptr)
            return texts;
        for (const TooltipItem* tip : prompt->GetComponentsInChildren<TooltipItem>(false))
            if (tip->label)
                texts.push_back(tip->label->text());
        return texts;
    }

    // The shop's row slot `i`.
    static ShopPageItem& Slot(const ShopUI& shop, int i) {
        return dynamic_cast<ShopPageItem&>(*shop.page->itemList.at(static_cast<std::size_t>(i)));
    }

    template <class T>
    T& Open(const char* key) {
        T* screen = GameLib::View::UIManager::openUI(key).template GetComponent<T>();
        if (screen == nullptr)
            throw std::runtime_error(std::string("no screen component under ") + key);
        this->Step(2);
        return *screen;
    }

    static constexpr std::int64_t kNow = 1'800'000'000;
    engine::ManualClock wall = [] {
        engine::ManualClock utc;
        utc.Set(static_cast<double>(kNow));
        return utc;
    }();
};

}  // namespace ScreenTest
