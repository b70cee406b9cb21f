#pragma once

#include "engine/math/Vector3.hpp"

namespace engine {

// A half-line from `origin` along `direction`. The constructor normalises the direction (a zero direction
// stays zero); assign `direction` directly only with a unit vector.
struct Ray final {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin), direction(rayDirection.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
