#pragma once

#include "engine/math/Vector3.hpp"

namespace engine {

class Collider;
class GameObject;
class Transform;

// Where a ray met a collider. The pointers are good for the current frame; hold the object
// through a Ref to keep it longer.
struct RaycastHit final {
    Vector3 point;
    Vector3 normal;  // unit, facing the ray's origin
    float distance = 0.0f;
    Collider* collider = nullptr;
    int triangleIndex = -1;  // mesh colliders only

    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace engine
