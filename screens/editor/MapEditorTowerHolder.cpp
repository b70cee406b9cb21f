/*
 * Reports a tower-slot marker through `call` when it is clicked or a drag begins, and keeps it on
 * the ground point under the pointer during the drag.
 */
#include "screens/editor/MapEditorTowerHolder.hpp"

#include "engine/core/Transform.hpp"
#include "engine/physics/PointerEventData.hpp"
#include "screens/editor/GroundPoint.hpp"

namespace GameLogic::UI::MapEditorUI {

void MapEditorTowerHolder::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    if (call)
        call(*this);
}

void MapEditorTowerHolder::OnBeginDrag(const engine::PointerEventData& eventData) {
    // A marker being dragged is the one the slot panel removes.
    if (call)
        call(*this);
    OnDrag(eventData);
}

// When there is no ground point, the marker keeps its last position.
void MapEditorTowerHolder::OnDrag(const engine::PointerEventData& eventData) {
    if (const auto point = GroundPoint(eventData.position))
        transform().SetPosition(*point);
}

}  // namespace GameLogic::UI::MapEditorUI
