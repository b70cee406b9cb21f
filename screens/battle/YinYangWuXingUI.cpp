/*
 * Fills the gauge from GameGlobalData at start and again on a frame-time timer, and toggles its
 * own scale on a tap. refresh() reads its figures anew and keeps none of them, so it can run at
 * any moment. The tap listener lasts from Awake() to OnDestroy(), tied by the index in
 * tapListener_.
 */
#include "screens/battle/YinYangWuXingUI.hpp"

#include <cstdint>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/TextFormat.hpp"

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;

namespace {

// The cast cuts toward zero: 0.257 gives 25, and 0.005 gives 0.
int Percent(float value) {
    return static_cast<int>(value * 100.0f);
}

}  // namespace

void YinYangWuXingUI::Awake() {
    if (engine::Button* button = gameObject().GetComponent<engine::Button>())
        tapListener_ = button->onClick.AddListener(*this, [this] { onTap(); });
}

void YinYangWuXingUI::OnDestroy() {
    if (tapListener_ >= 0)
        if (engine::Button* button = gameObject().GetComponent<engine::Button>())
            button->onClick.RemoveListener(tapListener_);
    tapListener_ = -1;
}

void YinYangWuXingUI::Start() {
    refresh();
    const std::int32_t element = GameGlobalData::GetWuXing();
    const std::string name = GameControl::getLang(LanguageKey::wuxing(element));
    const std::string yangValue = std::to_string(Percent(GameGlobalData::GetYinYangValue(1)));
    const std::string yinValue = std::to_string(Percent(GameGlobalData::GetYinYangValue(0)));
    GameControl::showTooltip(
        TextFormat::Format(GameControl::getLang(LanguageKey::wuxingTooltip1), {name, yangValue, yinValue}),
        3.0f, 0.5f);
}

// Time beyond the limit is dropped with the reset, so the real interval is slightly longer than
// kRefreshSeconds.
void YinYangWuXingUI::Update() {
    delayTime += engine::Time::Current().deltaTime();
    if (delayTime > kRefreshSeconds) {
        refresh();
        delayTime = 0.0f;
    }
}

void YinYangWuXingUI::refresh() {
    const float share = GameGlobalData::GetYinYang(1);
    if (engine::Image* fill = yin.Get())
        fill->SetFillAmount(share);
    if (engine::Image* fill = yang.Get())
        fill->SetFillAmount(1.0f - share);
    const std::int32_t element = GameGlobalData::GetWuXing();
    // An id below 1 would wrap to a huge index here, which is why the next test also checks
    // element >= 1. With five pictures, id 5 gives index 4; an id outside the pictures leaves the
    // marker where it was.
    const auto index = static_cast<std::size_t>(element - 1);
    if (element >= 1 && index < wuxing.size()) {
        if (engine::Image* picture = wuxing[index].Get()) {
            const engine::Vector2 at =
                picture->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
            if (engine::RectTransform* marker = selectWuxing.Get())
                marker->SetAnchoredPosition(at);
            // Sits 40 units below the picture: a picture at y 100 puts it at y 60.
            if (engine::RectTransform* badge = wuxingjiacheng.Get())
                badge->SetAnchoredPosition(at - engine::Vector2(0.0f, 40.0f));
        }
    }
    if (engine::Text* label = yinText.Get())
        label->SetText(ValueText(GameGlobalData::GetYinYangValue(0)));
    if (engine::Text* label = yangText.Get())
        label->SetText(ValueText(GameGlobalData::GetYinYangValue(1)));
}

// 0.25 gives "+25%" and -0.25 gives "-25%", the minus coming from the number itself. Exactly 0
// takes the red branch.
std::string YinYangWuXingUI::ValueText(float value) {
    const std::string n = std::to_string(Percent(value));
    if (value > 0.0f)
        return "<color=#08FA2B>+" + n + "%</color>";
    return "<color=#930000>" + n + "%</color>";
}

void YinYangWuXingUI::onTap() {
    engine::Transform& own = transform();
    // Any scale other than exactly 1 goes back to 1, so only a tap at 1 enlarges.
    const bool atOne = own.localScale() == engine::Vector3(1.0f, 1.0f, 1.0f);
    own.SetLocalScale(atOne ? engine::Vector3(2.0f, 2.0f, 2.0f) : engine::Vector3(1.0f, 1.0f, 1.0f));
}
