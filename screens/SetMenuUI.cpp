/*
 * Runs the pause menu: the battle is paused while the screen exists, and its buttons resume, leave
 * or restart. Awake wires the buttons and pauses, Start fills the labels, and OnDestroy undoes
 * both the wiring and the pause. The button handlers end by asking the screen manager to close the
 * menu, so none of them unpauses by itself.
 */
#include "screens/SetMenuUI.hpp"

#include <string>

#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"

using GameLib::View::UIManager;
using GameLogic::Control::GameControl;

namespace {

void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get())
        shown->SetText(std::move(text));
}

}  // namespace

void SetMenuUI::Awake() {
    UIView::Awake();
    // A button the layout left out is skipped. The id from AddListener is kept beside its button
    // because OnDestroy needs the pair to remove the listener.
    const auto wire = [this](const engine::Ref<engine::Button>& button, void (SetMenuUI::*handler)()) {
        if (engine::Button* target = button.Get())
            buttonHandlers_.push_back(
                {button, target->onClick.AddListener(*this, [this, handler] { (this->*handler)(); })});
    };
    wire(closeBtn, &SetMenuUI::closeFun);
    wire(backBtn, &SetMenuUI::backFun);
    wire(restartBtn, &SetMenuUI::restartFun);
    GameControl::Pause();
}

void SetMenuUI::Start() {
    refreshLabels();
}

void SetMenuUI::OnDestroy() {
    GameControl::UnPause();
    for (const ButtonHandler& entry : buttonHandlers_)
        if (engine::Button* button = entry.button.Get())
            button->onClick.RemoveListener(entry.id);
    buttonHandlers_.clear();
    UIView::OnDestroy();
}

void SetMenuUI::closeFun() {
    UIManager::closeUI(UIName::setmenuui);
}

void SetMenuUI::backFun() {
    GameControl::BackMainScenen();
    UIManager::closeUI(UIName::setmenuui);
}

void SetMenuUI::restartFun() {
    GameControl::RestartGame();
    UIManager::closeUI(UIName::setmenuui);
}

void SetMenuUI::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refreshLabels();
}

void SetMenuUI::refreshLabels() {
    // The text is fetched before Show looks at the label, so GetLang can throw here even when the
    // label itself is missing.
    Show(titleText, UIViewExtended::GetLang(*this, LanguageKey::setui_lable1));
    Show(closeBtnText, UIViewExtended::GetLang(*this, LanguageKey::seMenuUI_label1));
    Show(backBtnText, UIViewExtended::GetLang(*this, LanguageKey::backMenu));
    Show(restartBtnText, UIViewExtended::GetLang(*this, LanguageKey::restartGameText));
}
