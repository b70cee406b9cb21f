#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/math/Rect.hpp"
#include "engine/render/Camera.hpp"

namespace GameLogic::Map {

// A helper for laying out scenes: the rectangle of ground that the camera on its object sees
// (the one the camera controller keeps inside its limits) and the camera's horizontal field of
// view. The game itself does not use it.
class CameraUtil final : public engine::Behaviour {
public:
    CameraUtil() = default;

    // 2 atan(aspect tan(F / 2)) in degrees, F the vertical field of view.
    static float ComputeHFOV(const engine::Camera& camera);
    // The seen ground of the camera on this object; zero without one.
    engine::Rect groundRect() const;
};

}  // namespace GameLogic::Map
