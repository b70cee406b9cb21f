/*
 * Places the ball in the world from its object's transform at each query and intersects rays with
 * that world ball, so there is no cached shape to refresh after a move.
 */
#include "engine/physics/SphereCollider.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"

namespace engine {

Vector3 SphereCollider::worldCenter() const {
    return transform().TransformPoint(center_);
}

float SphereCollider::worldRadius() const {
    const Vector3 s = transform().lossyScale();
    // Absolute values keep a mirrored scale usable: radius 0.5 under scale (1, -3, 2) gives 1.5.
    return radius_ * Mathf::Max(Mathf::Abs(s.x), Mathf::Max(Mathf::Abs(s.y), Mathf::Abs(s.z)));
}

Bounds SphereCollider::bounds() const {
    const float r = worldRadius();
    return Bounds(worldCenter(), Vector3(r, r, r) * 2.0f);
}

bool SphereCollider::CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 c = worldCenter();
    const float r = worldRadius();
    if (!(r > 0.0f))
        return false;
    const Vector3 toOrigin = ray.origin - c;
    const float b = Vector3::Dot(toOrigin, ray.direction);
    const float outside = toOrigin.sqrMagnitude() - r * r;
    if (outside <= 0.0f)
        return false;  // starts inside
    // The quadratic leaves out the direction's squared length, so it needs a unit direction. Five
    // units away, aimed at the centre of a ball of radius 1: b = -5, outside = 24, discriminant =
    // 1, t = 5 - 1 = 4.
    const float discriminant = b * b - outside;
    if (discriminant < 0.0f)
        return false;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance)
        return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = ((hit.point - c) / r).normalized();
    return true;
}

}  // namespace engine
