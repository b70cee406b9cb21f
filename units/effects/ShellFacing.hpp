#pragma once

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/math/Vector3.hpp"

namespace GameLogic::Map::Unit {

// Turns a shell's nose along its motion: the heading from the ground part of `velocity`, the
// pitch from atan2 of its vertical part over its ground part, so a shell flying along either
// ground axis, or straight up or down, gets a finite angle. No motion keeps the rotation.
inline void FaceAlong(engine::Transform& shell, const engine::Vector3& velocity) {
    constexpr float kDegrees = 57.29578f;
    const float ground = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
    if (ground == 0.0f && velocity.y == 0.0f)
        return;
    const float yaw = ground == 0.0f ? shell.eulerAngles().y : std::atan2(velocity.x, velocity.z) * kDegrees;
    // A positive x angle tips the nose down.
    const float pitch = -std::atan2(velocity.y, ground) * kDegrees;
    shell.SetEulerAngles({pitch, yaw, 0.0f});
}

}  // namespace GameLogic::Map::Unit
