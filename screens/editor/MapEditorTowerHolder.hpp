#pragma once

#include <functional>

#include "engine/core/Behaviour.hpp"
#include "engine/physics/PointerHandlers.hpp"

namespace GameLogic::UI::MapEditorUI {

// A tower-slot marker of the map editor: a click selects it, a drag moves it over the ground.
class MapEditorTowerHolder final : public engine::Behaviour,
                                   public engine::IPointerClickHandler,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler {
public:
    std::function<void(MapEditorTowerHolder&)> call;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        (void)fields;
    }
};

}  // namespace GameLogic::UI::MapEditorUI
