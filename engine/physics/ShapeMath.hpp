#pragma once

#include "engine/math/Bounds.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

// Ray tests shared by the colliders. Directions need not be unit vectors: t is measured in
// multiples of the direction.

// Where a ray from outside enters the box [lo, hi], and through which axis' face. False when it
// misses, when the box lies behind, or when the origin is inside the box.
bool RayBoxEntry(const Vector3& origin, const Vector3& direction, const Vector3& lo, const Vector3& hi,
                 float& t, int& axis);

// Whether the ray passes through the box [lo, hi] anywhere in [0, maxT], also from inside.
bool RayMeetsBox(const Vector3& origin, const Vector3& direction, const Vector3& lo, const Vector3& hi,
                 float maxT);

// Front face of triangle (a, b, c): the side Cross(b - a, c - a) points to (clockwise seen
// from there). False for the back face, a miss, or a hit behind the origin.
bool RayTriangleFront(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
                      const Vector3& c, float& t);

// The world box around a local box carried by a matrix.
Bounds TransformedBounds(const Matrix4x4& localToWorld, const Bounds& local);

}  // namespace engine
