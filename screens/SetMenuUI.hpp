#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"

// The battle's pause menu, "setmenuui", opened by the HUD's pause button: resume, back to the
// main scene, or restart the battle. The battle's logic steps stop from the moment it is made
// until it is destroyed, whichever button closes it; the game clock runs on.
class SetMenuUI final : public GameLib::View::UIView {
public:
    SetMenuUI() = default;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> restartBtn;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> closeBtnText;
    engine::Ref<engine::Text> backBtnText;
    engine::Ref<engine::Text> restartBtnText;

    std::string Name() const override { return "SetMenuUI"; }

    // Resume: closes the menu.
    void closeFun();
    // Leaves the battle for the main scene, then closes the menu.
    void backFun();
    // Plays the battle's map again, then closes the menu.
    void restartFun();
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("closeBtn", &SetMenuUI::closeBtn)
            .Add("backBtn", &SetMenuUI::backBtn)
            .Add("restartBtn", &SetMenuUI::restartBtn)
            .Add("titleText", &SetMenuUI::titleText)
            .Add("closeBtnText", &SetMenuUI::closeBtnText)
            .Add("backBtnText", &SetMenuUI::backBtnText)
            .Add("restartBtnText", &SetMenuUI::restartBtnText);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void refreshLabels();

    struct ButtonHandler {
        engine::Ref<engine::Button> button;
        int id;
    };
    std::vector<ButtonHandler> buttonHandlers_;
};
