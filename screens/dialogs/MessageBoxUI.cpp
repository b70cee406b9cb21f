/*
 * Shows a caller's message with an OK and a close button and runs the callback that belongs to the
 * button tapped. setText stores the message and both callbacks, and refresh redraws the labels
 * from the stored message and the current language.
 */
#include "screens/dialogs/MessageBoxUI.hpp"

#include "framework/view/UIManager.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"

using GameLib::View::UIManager;

void MessageBoxUI::Awake() {
    UIView::Awake();
    handlers_.Attach(*this, okBtn, [this] { okFun(); });
    handlers_.Attach(*this, closeBtn, [this] { closeFun(); });
}

void MessageBoxUI::Start() {
    // Draws whatever is stored so far; setText refreshes again, so it may come before or after
    // this.
    refresh();
}

void MessageBoxUI::OnDestroy() {
    handlers_.Clear();
    UIView::OnDestroy();
}

void MessageBoxUI::setText(std::string msg, std::function<void()> okCall, std::function<void()> closeCall) {
    showMsg = std::move(msg);
    _okCallback = std::move(okCall);
    _closeCallback = std::move(closeCall);
    refresh();
}

void MessageBoxUI::okFun() {
    // The callback may open this dialog again for a next question: take it out first.
    const std::function<void()> callback = std::move(_okCallback);
    // A moved-from std::function has an unspecified content, so it is emptied explicitly.
    _okCallback = nullptr;
    if (callback)
        callback();
    UIManager::closeUI(UIName::messagebox);
}

void MessageBoxUI::closeFun() {
    // Only the close callback runs here; the OK callback stays stored until setText replaces it.
    const std::function<void()> callback = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (callback)
        callback();
    UIManager::closeUI(UIName::messagebox);
}

void MessageBoxUI::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refresh();
}

void MessageBoxUI::refresh() {
    ScreenWidgets::Show(titleText, UIViewExtended::GetLang(*this, LanguageKey::messageBoxTitle));
    ScreenWidgets::Show(showText, showMsg);
    ScreenWidgets::Show(okBtnText, UIViewExtended::GetLang(*this, LanguageKey::messageBoxBtn));
}
