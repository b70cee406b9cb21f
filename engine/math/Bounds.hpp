#pragma once

#include "engine/math/Mathf.hpp"
#include "engine/math/Ray.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

// An axis-aligned box stored as centre and extents (half the size). Its faces belong to it: Contains and
// Intersects include the boundary.
struct Bounds final {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Note: the second argument is the full size, not the extents.
    constexpr Bounds(Vector3 boxCenter, Vector3 boxSize) : center(boxCenter), extents(boxSize * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    constexpr void SetSize(Vector3 s) { extents = s * 0.5f; }
    constexpr void SetMinMax(Vector3 minCorner, Vector3 maxCorner) {
        extents = (maxCorner - minCorner) * 0.5f;
        center = minCorner + extents;
    }
    // Grows the box just enough to hold the point.
    constexpr void Encapsulate(Vector3 point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows the size (not the extents) by `amount` on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    constexpr bool Contains(Vector3 point) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        const Vector3 otherLo = other.min();
        const Vector3 otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }

    // Slab test. True when the ray meets the box at or ahead of its origin. `distance` is where the ray
    // enters the box; it is negative when the origin is already inside (the entry lies behind it).
    bool IntersectRay(const Ray& ray, float& distance) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        float tNear = Mathf::NegativeInfinity;
        float tFar = Mathf::Infinity;
        for (int axis = 0; axis < 3; ++axis) {
            const float o = ray.origin[axis];
            const float d = ray.direction[axis];
            if (Mathf::Abs(d) < 1e-30f) {
                // Parallel to this slab: either always inside it or never.
                if (o < lo[axis] || o > hi[axis]) {
                    return false;
                }
                continue;
            }
            float t1 = (lo[axis] - o) / d;
            float t2 = (hi[axis] - o) / d;
            if (t1 > t2) {
                const float swap = t1;
                t1 = t2;
                t2 = swap;
            }
            tNear = Mathf::Max(tNear, t1);
            tFar = Mathf::Min(tFar, t2);
            if (tNear > tFar) {
                return false;
            }
        }
        if (tFar < 0.0f) {
            return false;
        }
        distance = tNear == Mathf::NegativeInfinity ? 0.0f : tNear;
        return true;
    }
    bool IntersectRay(const Ray& ray) const {
        float ignored = 0.0f;
        return IntersectRay(ray, ignored);
    }

    // Squared distance from the point to the box; 0 inside.
    constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }
    // The point of the box nearest to `point`; the point itself when inside.
    constexpr Vector3 ClosestPoint(Vector3 point) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
                Mathf::Clamp(point.z, lo.z, hi.z)};
    }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace engine
