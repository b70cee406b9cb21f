#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/PointerHandlers.hpp"

namespace GameLogic::UI::MapEditorUI {

// One draggable control node of a road in the map editor (template "map/cube"). Dragging puts
// it on the ground under the pointer; a click reports where it stands, which selects it without
// moving it. Either way `call` hears the marker and its ground position (x, z).
class RoadNode final : public engine::Behaviour,
                       public engine::IPointerClickHandler,
                       public engine::IDragHandler {
public:
    RoadNode() = default;

    std::function<void(RoadNode&, engine::Vector2)> call;
    // The last ground position reported, (x, z).
    engine::Vector2 pos;

    // Stores the position as (x, z) in `pos` and reports it.
    void updatePos();
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;

    // The ground point the pointer shows: where its ray met a collider other than `self`, or,
    // when it met nothing else, where the ray crosses the ground plane (y = 0). None when the ray
    // runs parallel to the ground or away from it, or there is no main camera.
    static std::optional<engine::Vector3> GroundPoint(const engine::PointerEventData& eventData,
                                                      const engine::GameObject* self);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        (void)fields;
    }
};

}  // namespace GameLogic::UI::MapEditorUI
