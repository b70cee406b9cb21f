/*
 * Lets a placed decoration be selected and dragged across the ground plane. Start gives its meshes
 * colliders for the pointer to hit, OnBeginDrag records where the piece was grabbed, and each
 * OnDrag applies that offset.
 */
#include "screens/editor/MapEditorMapPart.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Ray.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PointerEventData.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"

namespace GameLogic::UI::MapEditorUI {

void MapEditorMapPart::Start() {
    for (engine::MeshFilter* filter : gameObject().GetComponentsInChildren<engine::MeshFilter>(true)) {
        const std::shared_ptr<engine::Mesh>& mesh = filter->mesh();
        // A copy of a placed piece brings the colliders of its original.
        if (!mesh || filter->gameObject().GetComponent<engine::BoxCollider>() != nullptr)
            continue;
        auto& box = filter->gameObject().AddComponent<engine::BoxCollider>();
        box.SetCenter(mesh->bounds().center);
        box.SetSize(mesh->bounds().size());
    }
}

bool MapEditorMapPart::updatePos(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        return false;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    float enter = 0.0f;
    if (!_floor.Raycast(ray, enter))
        return false;
    transform().SetPosition(ray.GetPoint(enter));
    return true;
}

void MapEditorMapPart::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    if (call)
        call(*this);
}

void MapEditorMapPart::OnBeginDrag(const engine::PointerEventData& eventData) {
    // updatePos first moves the piece onto the pointer's ground point, and the offset is that
    // point minus the old position. A piece at x 3 grabbed at x 5 gives 2, so a drag to x 9 puts
    // it at 7. If the ray misses, the offset is zero.
    const engine::Vector3 before = transform().position();
    _offsetPos = updatePos(eventData.position) ? transform().position() - before : engine::Vector3::zero;
}

void MapEditorMapPart::OnDrag(const engine::PointerEventData& eventData) {
    // The offset is subtracted only after a successful move; doing so on a miss would shift the
    // piece again with every event.
    if (updatePos(eventData.position))
        transform().SetPosition(transform().position() - _offsetPos);
}

void MapEditorMapPart::OnEndDrag(const engine::PointerEventData& eventData) {
    (void)eventData;
    if (call)
        call(*this);
}

}  // namespace GameLogic::UI::MapEditorUI
