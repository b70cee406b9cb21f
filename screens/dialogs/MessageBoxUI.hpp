#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"
#include "screens/ScreenWidgets.hpp"

// The confirmation dialog, screen "messagebox": a title, the caller's message, OK and close.
// The opener fills it with setText right after opening it and learns the outcome only through
// the two callbacks; either button closes the dialog after its callback.
class MessageBoxUI final : public GameLib::View::UIView {
public:
    MessageBoxUI() = default;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> showText;
    engine::Ref<engine::Text> okBtnText;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> closeBtn;
    std::function<void()> _closeCallback;
    std::function<void()> _okCallback;
    // Already in the current language: a language change does not translate it again.
    std::string showMsg;

    std::string Name() const override { return "MessageBoxUI"; }

    void setText(std::string msg, std::function<void()> okCall, std::function<void()> closeCall);
    void okFun();
    void closeFun();
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("titleText", &MessageBoxUI::titleText)
            .Add("showText", &MessageBoxUI::showText)
            .Add("okBtnText", &MessageBoxUI::okBtnText)
            .Add("okBtn", &MessageBoxUI::okBtn)
            .Add("closeBtn", &MessageBoxUI::closeBtn);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void refresh();

    ScreenWidgets::ButtonHandlers handlers_;
};
