/*
 * Wires the unlock buttons of one mode panel and carries a tap through check, payment and redraw.
 * Awake attaches the listeners, setData stores the link object and draws prices and button states
 * from it, and clickFun later acts on that stored pointer. The subclass decides through price,
 * unlocked, unlock and usable what an entry costs and changes. Vectors count from 0 and entries
 * from 1, so index 0 stands for entry 1.
 */
#include "screens/wuxing/WuXingModePanel.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/wuxing/WuXingShowInfo.hpp"
#include "screens/wuxing/WuXingUI.hpp"
#include "units/links/WuXingTransport.hpp"

namespace GameLogic::UI::wuxingUI {

using GameLogic::Control::GameControl;

namespace {

void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get())
        shown->SetText(std::move(text));
}

}  // namespace

void WuXingModePanel::Awake() {
    for (std::size_t k = 0; k < btns.size(); ++k)
        if (engine::Button* button = btns[k].Get())
            attached_.push_back({btns[k], button->onClick.AddListener(*this, [this, k] { clickFun(k); })});
}

void WuXingModePanel::Start() {
    Show(descText, GameControl::getLang(descKey()));
    for (const engine::Ref<engine::Text>& caption : btnTexts)
        Show(caption, GameControl::getLang(LanguageKey::wuxing_unlock));
}

void WuXingModePanel::OnDestroy() {
    for (const Attached& entry : attached_)
        if (engine::Button* button = entry.button.Get())
            button->onClick.RemoveListener(entry.id);
    attached_.clear();
}

void WuXingModePanel::setData(WuXingTransport* t) {
    // Stored before the null check: a null t leaves the old texts standing, and later taps stop at
    // the warning in clickFun.
    _wxT = t;
    if (t == nullptr)
        return;
    for (std::size_t k = 0; k < diamondTexts.size(); ++k)
        Show(diamondTexts[k], std::to_string(price(*t, static_cast<int>(k) + 1)));
    for (std::size_t k = 0; k < btns.size(); ++k) {
        engine::Button* button = btns[k].Get();
        if (button == nullptr)
            continue;
        const int entry = static_cast<int>(k) + 1;
        button->gameObject().SetActive(!unlocked(*t, entry));
        button->SetInteractable(usable(*t, entry));
    }
}

void WuXingModePanel::clickFun(std::size_t k) {
    WuXingTransport* t = _wxT;
    if (t == nullptr) {
        engine::Log::Warning("an element-link button was tapped before its panel was filled");
        return;
    }
    const int entry = static_cast<int>(k) + 1;
    // A hidden or unusable button takes no taps; a tap that arrives anyway buys nothing.
    if (unlocked(*t, entry) || !usable(*t, entry))
        return;
    const int p = price(*t, entry);
    if (GameControl::HasDiamond(p)) {
        GameControl::MinusDiamond(p);
        unlock(*t, entry);
        GameControl::playSound(GameLogic::Data::SoundName::wuxingUnlock);
    } else {
        GameControl::showTooltipByKey(LanguageKey::noDiamond, 0.5f, 0.5f);
    }
    // The card exists only through the screen, and parent stays null until switchMode sets it.
    if (parent != nullptr)
        if (WuXingShowInfo* card = parent->cardOf(mode()))
            card->setText(t);
    // Redraws every entry, since one purchase can change another: in mode 3, buying level 1 makes
    // button 2 usable.
    setData(t);
}

}  // namespace GameLogic::UI::wuxingUI
