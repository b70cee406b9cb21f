/*
 * Closing reads the colour from the picker's Paint image and passes it to the callback if both
 * exist; the dialog is hidden in either case.
 */
#include "screens/editor/ColorPickUI.hpp"

#include "engine/core/GameObject.hpp"

namespace GameLogic::UI::MapEditorUI {

void ColorPickUI::Awake() {
    if (engine::Button* button = closeBtn.Get())
        button->onClick.AddListener(*this, [this] { closeFun(); });
}

void ColorPickUI::closeFun() {
    const GameLib::UI::ColorPick* picker = cp.Get();
    const engine::Image* paint = picker != nullptr ? picker->Paint.Get() : nullptr;
    if (call && paint != nullptr)
        call(paint->color());
    gameObject().SetActive(false);
}

}  // namespace GameLogic::UI::MapEditorUI
