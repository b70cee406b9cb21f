/*
 * Ties the three info cards and three mode panels to one link object and keeps a single panel
 * visible. Start fetches that object, hands it to the cards and opens mode 1; later switches come
 * from the cards through switchMode. Cards and panels get a pointer back to the screen here, which
 * they need to switch modes and refresh each other.
 */
#include "screens/wuxing/WuXingUI.hpp"

#include <array>

#include "engine/core/GameObject.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"

namespace GameLogic::UI::wuxingUI {

using GameLogic::Control::GameControl;

void WuXingUI::Awake() {
    UIView::Awake();
    if (engine::Button* button = closeBtn.Get())
        closeListener_ = button->onClick.AddListener(*this, [this] { closeFun(); });
}

void WuXingUI::Start() {
    // Fetched first, because both the cards and switchMode below read it.
    _wxT = GameControl::wxT();
    for (int m = 1; m <= 3; ++m)
        if (WuXingShowInfo* card = cardOf(m)) {
            card->parent = this;
            card->setText(_wxT);
        }
    switchMode(1);
}

void WuXingUI::OnDestroy() {
    if (engine::Button* button = closeBtn.Get(); button != nullptr && closeListener_ >= 0)
        button->onClick.RemoveListener(closeListener_);
    closeListener_ = -1;
    UIView::OnDestroy();
}

void WuXingUI::switchMode(int m) {
    static constexpr std::array<std::string_view, 3> kTitles{
        LanguageKey::wuxing_infoA, LanguageKey::wuxing_infoB, LanguageKey::wuxing_infoC};
    // Runs before the lookup of m, so a mode outside 1 to 3 hides the panels that exist and leaves
    // title and mode_ unchanged.
    for (int k = 1; k <= 3; ++k)
        if (WuXingModePanel* panel = panelOf(k))
            panel->gameObject().SetActive(k == m);
    WuXingModePanel* panel = panelOf(m);
    if (panel == nullptr)
        return;
    mode_ = m;
    // A panel was found, so m is 1, 2 or 3 and the index stays within 0 to 2.
    if (engine::Text* title = titleLabel.Get())
        title->SetText(UIViewExtended::GetLang(*this, kTitles[static_cast<std::size_t>(m - 1)]));
    // The panel's clickFun uses this pointer to find the card it must refresh after a tap.
    panel->parent = this;
    panel->setData(_wxT);
}

void WuXingUI::closeFun() {
    GameLib::View::UIManager::closeUI(UIName::wuxingui);
}

void WuXingUI::langChangeFun(std::string_view, const GameLib::Event::EventData&) {}

WuXingShowInfo* WuXingUI::cardOf(int m) const {
    switch (m) {
        case 1:
            return aInfo.Get();
        case 2:
            return bInfo.Get();
        case 3:
            return cInfo.Get();
        default:
            return nullptr;
    }
}

WuXingModePanel* WuXingUI::panelOf(int m) const {
    switch (m) {
        case 1:
            return A.Get();
        case 2:
            return B.Get();
        case 3:
            return C.Get();
        default:
            return nullptr;
    }
}

}  // namespace GameLogic::UI::wuxingUI
