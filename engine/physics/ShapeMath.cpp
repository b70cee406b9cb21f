/*
 * Tests rays against axis-aligned boxes and single triangles, and encloses a transformed box in a
 * new axis-aligned one. Both box tests narrow an interval of t axis by axis and report a miss once
 * it is empty. Nothing is kept between calls, and output parameters are written only on a hit.
 */
#include "engine/physics/ShapeMath.hpp"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.hpp"

namespace engine {

bool RayBoxEntry(const Vector3& origin, const Vector3& direction, const Vector3& lo, const Vector3& hi,
                 float& t, int& axis) {
    // Starting at minus infinity lets tNear end up negative for a box around or behind the origin.
    // Example: origin (-3, 0, 0), direction (2, 0, 0), box from -1 to 1: x gives t1 = 1 and t2 =
    // 2, y and z are skipped as parallel, so t = 1 and axis = 0.
    float tNear = Mathf::NegativeInfinity;
    float tFar = Mathf::Infinity;
    int nearAxis = -1;
    for (int i = 0; i < 3; ++i) {
        const float o = origin[i];
        const float d = direction[i];
        // A parallel ray never crosses these two faces; dividing would give NaN for an origin
        // lying exactly on one.
        if (d == 0.0f) {
            if (o < lo[i] || o > hi[i])
                return false;
            continue;
        }
        float t1 = (lo[i] - o) / d;
        float t2 = (hi[i] - o) / d;
        if (t1 > t2)
            std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
        }
        tFar = Mathf::Min(tFar, t2);
        if (tNear > tFar)
            return false;
    }
    if (nearAxis < 0 || tNear < 0.0f)
        return false;  // starts inside, or the box is behind
    t = tNear;
    axis = nearAxis;
    return true;
}

bool RayMeetsBox(const Vector3& origin, const Vector3& direction, const Vector3& lo, const Vector3& hi,
                 float maxT) {
    float tNear = 0.0f;
    float tFar = maxT;
    for (int i = 0; i < 3; ++i) {
        const float o = origin[i];
        const float d = direction[i];
        if (d == 0.0f) {
            if (o < lo[i] || o > hi[i])
                return false;
            continue;
        }
        float t1 = (lo[i] - o) / d;
        float t2 = (hi[i] - o) / d;
        if (t1 > t2)
            std::swap(t1, t2);
        tNear = Mathf::Max(tNear, t1);
        tFar = Mathf::Min(tFar, t2);
        if (tNear > tFar)
            return false;
    }
    return true;
}

bool RayTriangleFront(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
                      const Vector3& c, float& t) {
    // Moller-Trumbore, keeping only triangles that face the ray.
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 p = Vector3::Cross(direction, e2);
    const float det = Vector3::Dot(e1, p);
    // det = -Dot(direction, Cross(e1, e2)): positive when the ray meets the front face.
    if (!(det > 0.0f))
        return false;
    const Vector3 s = origin - a;
    // u and v are still scaled by det, hence the comparisons with det; the division waits until
    // the hit is known to be within the triangle.
    const float u = Vector3::Dot(s, p);
    if (u < 0.0f || u > det)
        return false;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(direction, q);
    if (v < 0.0f || u + v > det)
        return false;
    const float hitT = Vector3::Dot(e2, q) / det;
    if (!(hitT >= 0.0f) || !std::isfinite(hitT))
        return false;
    t = hitT;
    return true;
}

Bounds TransformedBounds(const Matrix4x4& m, const Bounds& local) {
    const Vector3 center = m.MultiplyPoint3x4(local.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        // Absolute values add up the reach of the three local axes, whatever their signs. A box of
        // extents (1, 1, 1) turned 45 degrees about z gets an x extent of 0.707 + 0.707 = 1.414.
        extents[row] = Mathf::Abs(m(row, 0)) * local.extents.x + Mathf::Abs(m(row, 1)) * local.extents.y +
                       Mathf::Abs(m(row, 2)) * local.extents.z;
    }
    Bounds out;
    out.center = center;
    out.extents = extents;
    return out;
}

}  // namespace engine
