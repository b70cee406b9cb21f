/*
 * Fixes the ground's height on start while keeping its x and z, tints it with the helper the roads
 * use, and forwards clicks to an optional callback.
 */
#include "screens/editor/MapPlane.hpp"

#include "engine/core/Transform.hpp"
#include "screens/editor/RoadComponent.hpp"

namespace GameLogic::UI::MapEditorUI {

void MapPlane::Start() {
    engine::Vector3 at = transform().position();
    at.y = kHeight;
    transform().SetPosition(at);
}

void MapPlane::updateColor(const engine::Color& c) {
    TintBaseColor(gameObject(), c);
}

void MapPlane::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    if (clicked)
        clicked();
}

}  // namespace GameLogic::UI::MapEditorUI
