#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"

class SelectEntityInfo;

// The battle HUD, screen "battlemainui", which the controller opens when a battle starts and
// closes when it is left. Its layout carries the battle's counters, the wave-call buttons, the
// element gauge and the camp badge, each a component of its own that follows its events and
// reads the running level; the root owns the panels that events open and close (the info panel
// of a tapped unit) and the pause button, and keeps the canvas the HUD's widgets are placed on.
class BattleMainUI final : public GameLib::View::UIView {
public:
    std::string Name() const override { return "BattleMainUI"; }

    // Opens the pause menu.
    engine::Ref<engine::Button> setBtn;
    // The info panel of the last unit tapped.
    engine::Ref<SelectEntityInfo> sei;

    // The first canvas found when the HUD was created.
    engine::Canvas* canvas() const { return _canvas.Get(); }

    // "showSelectEntityInfo": a record (EntityInfoData*) shows the panel with it, none hides it.
    void showSelectEntityInfo(std::string_view eventName, const GameLib::Event::EventData& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("setBtn", &BattleMainUI::setBtn).Add("sei", &BattleMainUI::sei);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void openPauseMenu();

    engine::Ref<engine::Canvas> _canvas;
    int setBtnListener_ = -1;
};
