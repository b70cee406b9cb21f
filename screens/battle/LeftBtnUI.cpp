/*
 * Sells timed boosts and shows how long they run. A tap goes through offer(), which checks battle
 * and diamonds and opens the message box; its confirmation runs buyBoost(), which checks again,
 * takes the diamonds and starts the boost in GameGlobalData. The labels are not told of this:
 * Update polls the stored end times, so a new boost shows at the next refresh.
 */
#include "screens/battle/LeftBtnUI.hpp"

#include <any>
#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "framework/utils/LibUtil.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/dialogs/AdsUI.hpp"
#include "screens/dialogs/MessageBoxUI.hpp"
#include "screens/UIName.hpp"

using GameLogic::Control::GameControl;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;

void LeftBtnUI::Awake() {
    if (engine::Button* b = dpsBtn.Get())
        dpsListener_ = b->onClick.AddListener(*this, [this] { dpsFun(); });
    if (engine::Button* b = goldBtn.Get())
        goldListener_ = b->onClick.AddListener(*this, [this] { goldFun(); });
    // Start text for a boost with no end time yet, which refresh() leaves untouched.
    for (const auto& label : {dpsTimeText, goldTimeText})
        if (engine::Text* text = label.Get())
            text->SetText("00:00");
}

void LeftBtnUI::OnDestroy() {
    // The ids start at -1 for no listener, so a button that was never hooked up is skipped.
    if (engine::Button* b = dpsBtn.Get(); b != nullptr && dpsListener_ >= 0)
        b->onClick.RemoveListener(dpsListener_);
    if (engine::Button* b = goldBtn.Get(); b != nullptr && goldListener_ >= 0)
        b->onClick.RemoveListener(goldListener_);
    dpsListener_ = goldListener_ = -1;
}

void LeftBtnUI::Start() {
    delayTime = 0.0f;
    refresh();
}

void LeftBtnUI::Update() {
    delayTime += engine::Time::Current().unscaledDeltaTime();
    if (delayTime < kRefreshSeconds)
        return;
    // Subtracting keeps the rest instead of dropping it: 0.35 leaves 0.02 for the next round. A
    // total of 1.0 after a long frame leaves 0.67, so the next two frames refresh as well.
    delayTime -= kRefreshSeconds;
    refresh();
}

// An end of 1000 at now = 940 passes 60 on to the formatter; from now = 1000 on the label is
// "00:00". The subtraction is done in 64 bits and only the difference is narrowed.
std::string LeftBtnUI::TimeLabel(std::int64_t end, std::int64_t now) {
    if (end <= 0)
        return {};
    if (now >= end)
        return "00:00";
    return GameLib::Utils::LibUtil::ShowTimeMMSS(static_cast<std::int32_t>(end - now));
}

void LeftBtnUI::refresh() {
    const std::int64_t now = GameControl::ServerTime();
    const auto show = [now](const engine::Ref<engine::Text>& label, BuffType type) {
        const std::string text = TimeLabel(GameGlobalData::GetStatusTime(type), now);
        if (engine::Text* shown = label.Get(); shown != nullptr && !text.empty())
            shown->SetText(text);
    };
    show(dpsTimeText, BuffType::DoubleDamageDuration);
    show(goldTimeText, BuffType::DoubleGoldDuration);
}

void LeftBtnUI::dpsFun() {
    offer(BuffType::DoubleDamageDuration);
}

void LeftBtnUI::goldFun() {
    offer(BuffType::DoubleGoldDuration);
}

void LeftBtnUI::offer(BuffType type) {
    if (GameControl::currentLevel() == nullptr)
        return;
    if (!GameControl::HasDiamond(kPrice)) {
        GameControl::showTooltipByKey(LanguageKey::noDiamond, 0.5f, 0.5f);
        return;
    }
    engine::GameObject& box = GameLib::View::UIManager::openUI(UIName::messagebox);
    // Captures only the type and calls a static method, so confirming the box does not depend on
    // this component still existing.
    if (MessageBoxUI* dialog = box.GetComponent<MessageBoxUI>())
        dialog->setText(GameControl::getLang(LanguageKey::msg_1), [type] { buyBoost(type); }, nullptr);
}

void LeftBtnUI::adsRewardGoldFun() {
    engine::GameObject& offer = GameLib::View::UIManager::openUI(UIName::adsui);
    if (AdsUI* ads = offer.GetComponent<AdsUI>()) {
        ads->gold = GameControl::getOpenGameRewardGold();
        ads->setAdsKey(std::string(adsRewardGold), nullptr, nullptr);
    }
}

void LeftBtnUI::adsFun(std::string_view, const GameLib::Event::EventData& data) {
    // The pointer form of any_cast gives null instead of throwing when the payload is not a
    // std::string, a const char* included.
    const auto* key = std::any_cast<std::string>(&data);
    if (key == nullptr || GameControl::currentLevel() == nullptr)
        return;
    BuffType type;
    if (*key == dpsKey)
        type = BuffType::DoubleDamageDuration;
    else if (*key == goldKey)
        type = BuffType::DoubleGoldDuration;
    else
        return;
    const std::int64_t end = GameGlobalData::startBoost(type);
    engine::Log::Debug((type == BuffType::DoubleDamageDuration ? "dpsTime:" : "goldTime:") + std::to_string(end));
}

void LeftBtnUI::buyBoost(BuffType type) {
    // The box may be confirmed after the battle was left, or after the diamonds were spent.
    if (GameControl::currentLevel() == nullptr || !GameControl::HasDiamond(kPrice))
        return;
    GameControl::MinusDiamond(kPrice);
    const std::int64_t end = GameGlobalData::startBoost(type);
    engine::Log::Debug((type == BuffType::DoubleDamageDuration ? "dpsTime:" : "goldTime:") + std::to_string(end));
}
