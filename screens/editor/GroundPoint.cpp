/*
 * Casts the main camera's ray through a screen pixel onto the plane at height 0 and returns the
 * hit, or nothing.
 */
#include "screens/editor/GroundPoint.hpp"

#include "engine/math/Plane.hpp"
#include "engine/math/Ray.hpp"
#include "engine/render/Camera.hpp"

namespace GameLogic::UI::MapEditorUI {

std::optional<engine::Vector3> GroundPoint(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        return std::nullopt;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    const engine::Plane ground(engine::Vector3::up, engine::Vector3::zero);
    float enter = 0.0f;
    if (!ground.Raycast(ray, enter))
        return std::nullopt;
    engine::Vector3 point = ray.GetPoint(enter);
    // Rounding can leave the hit slightly off the plane, so its height is set to exactly 0.
    point.y = 0.0f;
    return point;
}

}  // namespace GameLogic::UI::MapEditorUI
