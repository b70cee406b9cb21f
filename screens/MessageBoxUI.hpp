#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"

// The confirmation dialog "messagebox": a title, a message already in the current language, an
// OK and a close button. Each button runs its callback, when one was given, and closes the
// dialog; the opener learns the outcome only through them.
class MessageBoxUI final : public GameLib::View::UIView {
public:
    MessageBoxUI() = default;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> showText;
    engine::Ref<engine::Text> okBtnText;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> closeBtn;
    std::string showMsg;

    std::string Name() const override { return "MessageBoxUI"; }

    void setText(std::string msg, std::function<void()> okCall, std::function<void()> closeCall);
    void okFun();
    void closeFun();
    // The title and the button follow the language; the message stays as it was given.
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

    std::function<void()> _closeCallback;
    std::function<void()> _okCallback;
    int okListener_ = -1;
    int closeListener_ = -1;
};
