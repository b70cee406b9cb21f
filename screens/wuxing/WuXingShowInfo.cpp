/*
 * Fills the info cards and turns a tap on a card into a mode switch of the screen. setText draws
 * the captions and then hands over to showState, which the element cards and the level card
 * implement differently. The cards keep no copy of the unlock state, so setText has to run again
 * after a purchase.
 */
#include "screens/wuxing/WuXingShowInfo.hpp"

#include <string>

#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/wuxing/WuXingUI.hpp"
#include "units/links/WuXingTransport.hpp"

namespace GameLogic::UI::wuxingUI {

using GameLogic::Control::GameControl;

namespace {

constexpr int kElements = 5;
constexpr int kRingLevels = 3;

void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get())
        shown->SetText(std::move(text));
}

}  // namespace

void WuXingShowInfo::Awake() {
    if (engine::Button* button = showBtn.Get())
        attached_ = button->onClick.AddListener(*this, [this] { showFun(); });
}

void WuXingShowInfo::OnDestroy() {
    // An id of -1 means that Awake attached nothing, so there is nothing to remove.
    if (engine::Button* button = showBtn.Get(); button != nullptr && attached_ >= 0)
        button->onClick.RemoveListener(attached_);
    attached_ = -1;
}

void WuXingShowInfo::setText(const WuXingTransport* t) {
    Show(nameLabel, GameControl::getLang(nameKey()));
    Show(showBtnText, GameControl::getLang(LanguageKey::wuxing_chakan));
    // With a null t the captions are still drawn, while the state texts stay as they were.
    if (t != nullptr)
        showState(*t);
}

void WuXingShowInfo::showFun() {
    if (parent != nullptr)
        parent->switchMode(mode());
}

void WuXingShowInfoElements::showState(const WuXingTransport& t) {
    // Stops at the shorter of the label list and the five elements: three labels show elements 1
    // to 3, and a sixth label is left alone.
    for (std::size_t k = 0; k < stateTexts.size() && k < static_cast<std::size_t>(kElements); ++k)
        Show(stateTexts[k],
             GameControl::getLang(unlocked(t, static_cast<int>(k) + 1) ? LanguageKey::wuxing_unlock
                                                                       : LanguageKey::wuxing_lock));
}

std::string_view WuXingShowInfoA::nameKey() const {
    return LanguageKey::wuxing_infoA;
}

bool WuXingShowInfoA::unlocked(const WuXingTransport& t, int element) const {
    return t.getSameAttrUnlockState(element);
}

std::string_view WuXingShowInfoB::nameKey() const {
    return LanguageKey::wuxing_infoB;
}

bool WuXingShowInfoB::unlocked(const WuXingTransport& t, int element) const {
    return t.getAToBAttrUnlockState(element);
}

std::string_view WuXingShowInfoC::nameKey() const {
    return LanguageKey::wuxing_infoC;
}

void WuXingShowInfoC::showState(const WuXingTransport& t) {
    std::string shown = "Lv:0";
    // Going upwards lets the highest unlocked level win: with levels 1 and 2 unlocked the text
    // ends as "Lv:2".
    for (int lv = 1; lv <= kRingLevels; ++lv)
        if (t.getWuXingLevelUnlockState(lv))
            shown = "Lv:" + std::to_string(lv);
    Show(lvText, shown);
}

}  // namespace GameLogic::UI::wuxingUI
