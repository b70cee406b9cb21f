/*
 * Holds one message with up to two callbacks and uses up both on the first answer. setText()
 * stores them and redraws; okFun() and closeFun() move their own callback out, clear both members,
 * run the callback if it is not empty and then close the dialog. Awake() and OnDestroy() pair the
 * click listeners through saved ids.
 */
#include "screens/MessageBoxUI.hpp"

#include <utility>

#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"

using GameLogic::Control::GameControl;

void MessageBoxUI::Awake() {
    UIView::Awake();
    if (engine::Button* b = okBtn.Get())
        okListener_ = b->onClick.AddListener(*this, [this] { okFun(); });
    if (engine::Button* b = closeBtn.Get())
        closeListener_ = b->onClick.AddListener(*this, [this] { closeFun(); });
}

void MessageBoxUI::Start() {
    refresh();
}

void MessageBoxUI::OnDestroy() {
    // An id still at -1 means Awake() found no button to listen to, so there is nothing to remove.
    if (engine::Button* b = okBtn.Get(); b != nullptr && okListener_ >= 0)
        b->onClick.RemoveListener(okListener_);
    if (engine::Button* b = closeBtn.Get(); b != nullptr && closeListener_ >= 0)
        b->onClick.RemoveListener(closeListener_);
    okListener_ = closeListener_ = -1;
    UIView::OnDestroy();
}

void MessageBoxUI::setText(std::string msg, std::function<void()> okCall, std::function<void()> closeCall) {
    showMsg = std::move(msg);
    _okCallback = std::move(okCall);
    _closeCallback = std::move(closeCall);
    // Updates a dialog that is already up; Start() draws again from the stored showMsg.
    refresh();
}

void MessageBoxUI::okFun() {
    // Taken first: the callback may open this dialog again and set new ones.
    const std::function<void()> call = std::move(_okCallback);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly. The other
    // callback goes too, because one answer settles both.
    _okCallback = nullptr;
    _closeCallback = nullptr;
    if (call)
        call();
    GameLib::View::UIManager::closeUI(UIName::messagebox);
}

void MessageBoxUI::closeFun() {
    const std::function<void()> call = std::move(_closeCallback);
    _okCallback = nullptr;
    _closeCallback = nullptr;
    if (call)
        call();
    GameLib::View::UIManager::closeUI(UIName::messagebox);
}

void MessageBoxUI::langChangeFun(std::string_view, const GameLib::Event::EventData&) {
    refresh();
}

void MessageBoxUI::refresh() {
    if (engine::Text* t = titleText.Get())
        t->SetText(GameControl::getLang(LanguageKey::messageBoxTitle));
    if (engine::Text* t = showText.Get())
        t->SetText(showMsg);
    if (engine::Text* t = okBtnText.Get())
        t->SetText(GameControl::getLang(LanguageKey::messageBoxBtn));
}
