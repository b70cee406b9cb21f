/*
 * Runs the dialog that offers a rewarded ad, from the pause in setAdsKey to the release in a
 * button handler or in OnDestroy. The reward key picks the message in refresh and is passed on to
 * the ad control by okFun. The flag pausing_ records that a pause is still owed a release.
 */
#include "screens/dialogs/AdsUI.hpp"

#include "engine/core/Log.hpp"
#include "framework/utils/LibUtil.hpp"
#include "framework/view/UIManager.hpp"
#include "game/ads/RewardedAdControl.hpp"
#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/TextFormat.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"

using GameLib::Utils::LibUtil;
using GameLib::View::UIManager;
using GameLogic::Control::GameControl;

void AdsUI::Awake() {
    UIView::Awake();
    handlers_.Attach(*this, okBtn, [this] { okFun(); });
    handlers_.Attach(*this, closeBtn, [this] { closeFun(); });
}

void AdsUI::Start() {
    refresh();
}

void AdsUI::OnDestroy() {
    handlers_.Clear();
    // Still set only when no button handler has released the pause since setAdsKey.
    if (pausing_) {
        pausing_ = false;
        GameControl::UnPause();
    }
    UIView::OnDestroy();
}

void AdsUI::setAdsKey(std::string key, std::function<void()> okCall, std::function<void()> closeCall) {
    GameControl::Pause();
    pausing_ = true;
    _adsKey = std::move(key);
    _okCallback = std::move(okCall);
    _callback = std::move(closeCall);
    // The text depends on the key and on gold or diamond as they are now, so a later change of an
    // amount shows only at the next refresh.
    refresh();
}

void AdsUI::okFun() {
    // Taken out of the member first, so one offer's callback runs at most once. When no ad opens
    // it is dropped and the dialog closes all the same.
    const std::function<void()> callback = std::move(_okCallback);
    _okCallback = nullptr;
    if (RewardedAdControl::current().openAd(_adsKey)) {
        if (callback)
            callback();
    } else {
        GameControl::showTooltipByKey(LanguageKey::adsNotReady, 0.5f, 0.5f);
    }
    // Cleared before closeUI, so that OnDestroy does not release the same pause a second time.
    pausing_ = false;
    GameControl::UnPause();
    UIManager::closeUI(UIName::adsui);
}

void AdsUI::closeFun() {
    const std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback)
        callback();
    pausing_ = false;
    GameControl::UnPause();
    UIManager::closeUI(UIName::adsui);
}

void AdsUI::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refresh();
}

void AdsUI::refresh() {
    ScreenWidgets::Show(titleText, UIViewExtended::GetLang(*this, LanguageKey::adsui_lable1));
    ScreenWidgets::Show(okBtnText, UIViewExtended::GetLang(*this, LanguageKey::adsui_lable3));
    const std::string& key = _adsKey;
    // An empty key, as before setAdsKey, gets the same text as the two literal keys; a key that
    // matches no branch leaves the text as it was.
    if (key.empty() || key == "KEY_DPS" || key == "KEY_GOLD") {
        ScreenWidgets::Show(showText, UIViewExtended::GetLang(*this, LanguageKey::adsui_lable2));
    } else if (key == GameControl::battleFail_ads) {
        ScreenWidgets::Show(showText, UIViewExtended::GetLang(*this, LanguageKey::adsui_lable4));
    } else if (key == GameControl::openGame_ads || key == GameControl::adsRewardGold) {
        const std::string amount = LibUtil::ShowDoubleInShortString(gold);
        ScreenWidgets::Show(showText,
                            TextFormat::Format(UIViewExtended::GetLang(*this, LanguageKey::adsui_lable5), {amount}));
    } else if (key == GameControl::adsRewardDiamond) {
        const std::string amount = LibUtil::ShowDoubleInShortString(diamond);
        ScreenWidgets::Show(showText,
                            TextFormat::Format(UIViewExtended::GetLang(*this, LanguageKey::adsui_lable6), {amount}));
    }
}
