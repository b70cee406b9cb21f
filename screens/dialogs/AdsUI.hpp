#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"
#include "screens/ScreenWidgets.hpp"

// The offer of a rewarded video, screen "adsui": what the ad will grant, OK and close. The game's
// logic steps are paused from setAdsKey until either button closes the dialog (the game clock runs
// on). OK asks the rewarded-ad control to show the ad for the offer's reward key; the reward, if
// the video plays to its end, arrives later as "googleAdsRewardEvent".
//
// OK runs the opener's OK callback only when an ad was really shown: with none loaded a floating
// tip says so, and the opener's offer (the shop's cooldown) is not spent.
class AdsUI final : public GameLib::View::UIView {
public:
    AdsUI() = default;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> showText;
    engine::Ref<engine::Text> okBtnText;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> closeBtn;
    std::string _adsKey;
    // Run by the close button.
    std::function<void()> _callback;
    // Run by OK once the ad shows.
    std::function<void()> _okCallback;
    // What the offer promises; the opener sets one before setAdsKey.
    std::int32_t gold = 0;
    std::int32_t diamond = 0;

    std::string Name() const override { return "AdsUI"; }

    void setAdsKey(std::string key, std::function<void()> okCall, std::function<void()> closeCall);
    void okFun();
    void closeFun();
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("titleText", &AdsUI::titleText)
            .Add("showText", &AdsUI::showText)
            .Add("okBtnText", &AdsUI::okBtnText)
            .Add("okBtn", &AdsUI::okBtn)
            .Add("closeBtn", &AdsUI::closeBtn);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void refresh();

    ScreenWidgets::ButtonHandlers handlers_;
    // Whether this dialog holds the pause, so that a dialog destroyed without a button (a scene
    // switch) still gives the logic steps back.
    bool pausing_ = false;
};
