#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/physics/PointerHandlers.hpp"

namespace GameLogic::Map {

// A road's input: a tap sends the selected hero to the tapped point (when it is not fighting),
// clears the hero selection in every case, and closes the HUD's menus. It sits on every road
// ribbon, whose mesh collider receives the taps.
class MapPath final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    MapPath() = default;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        (void)fields;
    }
};

}  // namespace GameLogic::Map
