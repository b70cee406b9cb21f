#include "screens/editor/RoadNode.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Plane.hpp"
#include "engine/render/Camera.hpp"

namespace GameLogic::UI::MapEditorUI {

void RoadNode::updatePos() {
    const engine::Vector3 at = transform().position();
    pos = engine::Vector2(at.x, at.z);
    if (call)
        call(*this, pos);
}

void RoadNode::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    updatePos();
}

void RoadNode::OnDrag(const engine::PointerEventData& eventData) {
    const std::optional<engine::Vector3> ground = GroundPoint(eventData, &gameObject());
    if (!ground)
        return;
    transform().SetPosition(engine::Vector3(ground->x, 0.0f, ground->z));
    updatePos();
}

std::optional<engine::Vector3> RoadNode::GroundPoint(const engine::PointerEventData& eventData,
                                                     const engine::GameObject* self) {
    const engine::PointerRaycast& hit = eventData.pointerCurrentRaycast;
    // The marker under the pointer is the one being dragged: its top lies above the ground, so
    // its hit point would pull the node towards the camera frame after frame.
    if (const engine::GameObject* object = hit.gameObject.Get(); object != nullptr && object != self)
        return hit.worldPosition;
    // Over empty sky or past the ground's edge the pointer hits nothing; the node follows the
    // pointer on the ground plane instead of jumping to the origin.
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        return std::nullopt;
    const engine::Ray ray = camera->ScreenPointToRay(eventData.position);
    const engine::Plane ground(engine::Vector3::up, engine::Vector3::zero);
    float enter = 0.0f;
    if (!ground.Raycast(ray, enter) || enter <= 0.0f)
        return std::nullopt;
    return ray.GetPoint(enter);
}

}  // namespace GameLogic::UI::MapEditorUI
