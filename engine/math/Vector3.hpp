/*
 * Provides the three-component float vector for positions, directions and velocities, with the
 * same split as Vector2 between in-place members and value-returning functions. Products feed the
 * geometric queries: Angle uses Dot, SignedAngle adds Cross for the sign, and ProjectOnPlane
 * subtracts what Project returns. SmoothDamp is the one function that carries state between calls,
 * through a velocity the caller owns. Its body stands after the free operators because it uses
 * them.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

// A 3D vector in the world's frame: y up, z forward, x right (left-handed).
struct Vector3 final {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Two arguments are enough to build a vector in the xy plane, with z set to 0.
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Lifts a 2D vector into the xy plane.
    constexpr explicit Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

    // Declared here and defined after the struct, where the type is complete and constexpr objects
    // of it can be created.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // Drops z.
    constexpr Vector2 ToVector2() const { return {x, y}; }

    // Out-of-range indices throw, as the engine the game targets does.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                throw std::out_of_range("Vector3 index must be 0, 1 or 2");
        }
    }
    // Shares the switch above through a const_cast; the value is returned as a copy, so a const
    // vector cannot be changed through it.
    constexpr float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    // Squared lengths order vectors the same way as lengths do, so comparisons can avoid the
    // square root.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors too short to have a reliable direction.
    Vector3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    static Vector3 Normalize(Vector3 v) {
        const float mag = v.magnitude();
        // A NaN length also fails this comparison and yields zero. An infinite length passes it,
        // and dividing an infinite component by it gives NaN.
        return mag > 1e-5f ? Vector3(v.x / mag, v.y / mag, v.z / mag) : Vector3();
    }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The usual formula; in this left-handed frame Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Operand order matters, since swapping a and b negates the result. Parallel vectors give
        // zero. For right and up only the last term survives, 1 * 1 - 0 * 0, which is forward.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static constexpr float SqrDistance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).sqrMagnitude();
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // With t limited to [0, 1] the result stays on the segment between a and b.
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const float dx = target.x - current.x;
        const float dy = target.y - current.y;
        const float dz = target.z - current.z;
        const float sqDist = dx * dx + dy * dy + dz * dz;
        // Returning target itself makes arrival exact, so callers can compare with ==. The
        // separate zero test keeps a negative step, which moves away from target, from dividing by
        // zero.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        const float dist = std::sqrt(sqDist);
        return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta,
                current.z + dz / dist * maxDistanceDelta};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float sqrMag = v.sqrMagnitude();
        // A zero vector never enters this branch, so the division by its length cannot occur.
        // Scaling all components by one factor keeps the direction.
        if (sqrMag > maxLength * maxLength) {
            const float scale = maxLength / std::sqrt(sqrMag);
            return {v.x * scale, v.y * scale, v.z * scale};
        }
        return v;
    }
    // Unsigned angle in degrees, [0, 180].
    static float Angle(Vector3 from, Vector3 to) {
        // One square root of the product replaces two separate ones; neither input has to be
        // normalised.
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A zero-length input has no direction, so the angle is reported as 0 instead of dividing
        // by zero.
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when the turn from `from` to `to` is clockwise looking along `axis`
    // (the left-hand rule, matching Quaternion::AngleAxis).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // The axis affects the sign but not the size of the angle. From forward to right, Cross
        // gives up, so axis up yields +90 and axis down yields -90.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        const float sqrMag = onNormal.sqrMagnitude();
        // A near-zero onNormal defines no line to project on, so the projection is zero.
        if (sqrMag < Mathf::Epsilon) {
            return {};
        }
        // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) on
        // (0, 2, 0) gives 6 / 4 = 1.5 and the result (0, 3, 0).
        const float scale = Dot(v, onNormal) / sqrMag;
        return {onNormal.x * scale, onNormal.y * scale, onNormal.z * scale};
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        // Removing the part along the normal leaves the part in the plane: (2, 3, 0) with normal
        // (0, 2, 0) becomes (2, 0, 0). A near-zero normal leaves v unchanged.
        const Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        // Unlike Project, this does not divide by the squared length, so the normal must be a unit
        // vector.
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y,
                factor * normal.z + direction.z};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        // Each axis is chosen separately, so the result may equal neither input: (1, 5, 0) and (4,
        // 2, 0) give (1, 2, 0).
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Per-axis Mathf::SmoothDamp with the speed limit applied to the whole vector.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Component-wise absolute tolerance, for tests.
    static constexpr bool Approximately(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
        return Mathf::Approximately(a.x, b.x, tolerance) && Mathf::Approximately(a.y, b.y, tolerance) &&
               Mathf::Approximately(a.z, b.z, tolerance);
    }

    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(Vector3 v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
// Lets the scalar stand on the left, as in omega * change in SmoothDamp.
constexpr Vector3 operator*(float s, Vector3 v) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator/(Vector3 v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
// Exact comparison; use Vector3::Approximately where rounding matters.
constexpr bool operator==(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool operator!=(Vector3 a, Vector3 b) {
    return !(a == b);
}

// Follows a critically damped spring. The caller must keep currentVelocity and pass it back on the
// next call. Starting at rest 10 units away with smoothTime 1, deltaTime 0.5 and a high maxSpeed,
// k is 1, exp is about 0.368 and the step covers about 2.63 units.
inline Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
    // The lower bound keeps the division for omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float k = omega * deltaTime;
    // Approximates e^-k without calling std::exp: for k = 1 it gives 1 / 2.715, about 0.3683,
    // against 0.3679.
    const float exp = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    // target is overwritten below, but the overshoot test needs the real one.
    const Vector3 originalTarget = target;
    // Limiting the remaining offset limits the speed: maxSpeed 10 with smoothTime 0.5 allows an
    // offset of at most 5. An infinite maxSpeed leaves it unlimited.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // Moves the working target to the limited offset, so that target + change is still current and
    // a zero deltaTime leaves the position in place.
    target = current - change;
    // Must be computed before the velocity is updated, because both the new velocity and the
    // position use this value from the old one.
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Stop exactly on the target rather than overshoot it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Leftover velocity would carry the next call past the target.
        currentVelocity = Vector3();
    }
    return output;
}

}  // namespace engine
