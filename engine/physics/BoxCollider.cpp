/*
 * Casts a world ray at a box by taking the ray into local space, where the box is axis-aligned,
 * and turning only the normal back.
 */
#include "engine/physics/BoxCollider.hpp"

#include "engine/core/Transform.hpp"
#include "engine/physics/ShapeMath.hpp"

namespace engine {

Bounds BoxCollider::bounds() const {
    return TransformedBounds(transform().localToWorldMatrix(), Bounds(center_, size_));
}

bool BoxCollider::CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    LocalRay local;
    if (!ToLocal(ray, local))
        return false;
    const Vector3 half = size_ * 0.5f;
    float t = 0.0f;
    int axis = 0;
    if (!RayBoxEntry(local.origin, local.direction, center_ - half, center_ + half, t, axis) ||
        t > maxDistance)
        return false;
    // With axis 0 and direction.x = 2 the ray enters by the low x face, so normal.x becomes -1.
    Vector3 normal;
    normal[axis] = local.direction[axis] > 0.0f ? -1.0f : 1.0f;  // the face the ray enters by
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = NormalToWorld(normal);
    return true;
}

}  // namespace engine
