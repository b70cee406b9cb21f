/*
 * Switches the main camera between two fixed poses, with `click` remembering which one is shown.
 * Each switch sets position, angles and field of view outright, so changes made to the camera in
 * between are dropped.
 */
#include "game/camera/CameraToWuXing.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace GameLogic::Map {
namespace {

constexpr float kOverviewPitch = 15.0f;
constexpr float kOverviewYaw = 180.0f;
constexpr float kOverviewFieldOfView = 60.0f;
constexpr float kWuXingPitch = 20.0f;
constexpr float kWuXingFieldOfView = 45.0f;
// How far the five-element view moves along its own view direction from pos1.
constexpr float kWuXingPush = 25.0f;

}  // namespace

void CameraToWuXing::DeclareFields(engine::Fields<CameraToWuXing>& fields) {
    fields.Add("angle", &CameraToWuXing::angle)
        .Add("pos0", &CameraToWuXing::pos0)
        .Add("pos1", &CameraToWuXing::pos1)
        .Add("click", &CameraToWuXing::click);
}

void CameraToWuXing::toggleView() {
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr)
        return;
    engine::Transform& t = cam->transform();
    if (click) {
        t.SetPosition(pos0);
        t.SetLocalEulerAngles({kOverviewPitch, kOverviewYaw, 0.0f});
        cam->SetFieldOfView(kOverviewFieldOfView);
    } else {
        t.SetPosition(pos1);
        t.SetLocalEulerAngles({kWuXingPitch, angle, 0.0f});
        cam->SetFieldOfView(kWuXingFieldOfView);
        // The angles must be set first, since `forward` follows from them. With the default values
        // and no rotated parent, the camera goes from (0, 30, 0) to about (0, 21.45, -23.49).
        t.SetPosition(t.position() + t.forward() * kWuXingPush);
    }
    // Not reached without a main camera, so the flag keeps matching the view shown.
    click = !click;
}

void CameraToWuXing::OnPointerClick(const engine::PointerEventData&) {
    toggleView();
}

}  // namespace GameLogic::Map
