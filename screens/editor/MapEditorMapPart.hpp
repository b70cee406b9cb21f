#pragma once

#include <functional>

#include "engine/core/Behaviour.hpp"
#include "engine/math/Plane.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/PointerHandlers.hpp"

namespace GameLogic::UI::MapEditorUI {

// A decoration placed in the map editor: clicked to select it, dragged over the ground with the
// grabbed point kept under the pointer. Every mesh of the piece gets a box collider of its bounds
// when it starts, so any part of it can be grabbed.
class MapEditorMapPart final : public engine::Behaviour,
                               public engine::IPointerClickHandler,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    // Runs on a click and at the end of a drag.
    std::function<void(MapEditorMapPart&)> call;

    // Moves the piece to the ground point under `screen`; false (and no move) when the ray misses
    // the ground.
    bool updatePos(engine::Vector2 screen);

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        (void)fields;
    }

protected:
    void Start() override;

private:
    engine::Plane _floor{engine::Vector3::up, engine::Vector3::zero};
    engine::Vector3 _offsetPos;
};

}  // namespace GameLogic::UI::MapEditorUI
