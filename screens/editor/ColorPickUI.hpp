#pragma once

#include <functional>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "framework/widgets/ColorPick.hpp"

namespace GameLogic::UI::MapEditorUI {

// The colour dialog of the map editor around the framework's colour picker: closing it hands
// the picked colour to the callback the last colour button set.
class ColorPickUI final : public engine::Behaviour {
public:
    engine::Ref<GameLib::UI::ColorPick> cp;
    engine::Ref<engine::Button> closeBtn;
    std::function<void(const engine::Color&)> call;

    void closeFun();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("cp", &ColorPickUI::cp).Add("closeBtn", &ColorPickUI::closeBtn);
    }

protected:
    void Awake() override;
};

}  // namespace GameLogic::UI::MapEditorUI
