#pragma once

#include <string>

#include "engine/core/Ref.hpp"
#include "engine/ui/Canvas.hpp"
#include "framework/view/UIView.hpp"

// The battle HUD, screen "battlemainui", which the controller opens when a battle starts and
// closes when it is left. Its layout carries the battle's counters, the wave-call buttons, the
// element gauge and the camp badge, each a component of its own that follows its events and
// reads the running level; the root keeps the canvas the HUD's widgets are placed on.
class BattleMainUI final : public GameLib::View::UIView {
public:
    std::string Name() const override { return "BattleMainUI"; }

    // The first canvas found when the HUD was created.
    engine::Canvas* canvas() const { return _canvas.Get(); }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        (void)fields;
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Canvas> _canvas;
};
