/*
 * Meets the ray with the rectangle's plane in local space, then checks that the point lies within
 * the rectangle.
 */
#include "engine/physics/PlaneCollider.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/physics/ShapeMath.hpp"

namespace engine {

Bounds PlaneCollider::bounds() const {
    return TransformedBounds(transform().localToWorldMatrix(),
                             Bounds(center_, Vector3(size_.x, 0.0f, size_.y)));
}

bool PlaneCollider::CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    LocalRay local;
    if (!ToLocal(ray, local))
        return false;
    // The facing test is the same in local space as in world space, mirrors included.
    if (!(local.direction.y < 0.0f))
        return false;
    // From y = 5 with direction.y = -2 and the center at 0, t is 2.5. The facing test above rules
    // out dividing by zero.
    const float t = (center_.y - local.origin.y) / local.direction.y;
    if (!(t >= 0.0f) || t > maxDistance)
        return false;
    const Vector3 p = local.origin + local.direction * t;
    // An infinite size has an infinite half, which no finite offset exceeds.
    if (Mathf::Abs(p.x - center_.x) > size_.x * 0.5f || Mathf::Abs(p.z - center_.z) > size_.y * 0.5f)
        return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = NormalToWorld(Vector3::up);
    return true;
}

}  // namespace engine
