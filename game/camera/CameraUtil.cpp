/*
 * Computes its values from the camera at each call and leaves the ground geometry to
 * CameraControl, so both report the same rectangle.
 */
#include "game/camera/CameraUtil.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/math/Mathf.hpp"
#include "game/camera/CameraControl.hpp"

namespace GameLogic::Map {

float CameraUtil::ComputeHFOV(const engine::Camera& camera) {
    using engine::Mathf;
    const float halfVertical = camera.fieldOfView() * Mathf::Deg2Rad / 2.0f;
    // A vertical 60 degrees at 16:9 gives about 91.5 degrees.
    return 2.0f * Mathf::Atan(camera.aspect() * Mathf::Tan(halfVertical)) * Mathf::Rad2Deg;
}

engine::Rect CameraUtil::groundRect() const {
    const engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    return camera ? CameraControl::ComputeGroundRect(*camera) : engine::Rect::zero;
}

}  // namespace GameLogic::Map
