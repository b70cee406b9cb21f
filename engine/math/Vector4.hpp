/*
 * Provides four-component float arithmetic in which w is treated like the other components, in
 * lengths, products, blends and comparisons. Conversions from the smaller vectors are explicit and
 * fill the added components with 0 unless told otherwise; those back simply drop components. As in
 * Vector2 and Vector3, Lerp clamps and defers to LerpUnclamped, and the functions that need
 * lengths build on sqrMagnitude.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

// A 4D vector: homogeneous points and shader parameters.
struct Vector4 final {
    // All four default to 0, w included, so a default vector equals zero and not the homogeneous
    // origin (0, 0, 0, 1).
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue = 0.0f, float wValue = 0.0f)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // w is 0 unless given, which in homogeneous use marks a direction that translation leaves
    // alone; pass 1 for a point.
    constexpr explicit Vector4(Vector3 v, float wValue = 0.0f) : x(v.x), y(v.y), z(v.z), w(wValue) {}
    constexpr explicit Vector4(Vector2 v, float zValue = 0.0f, float wValue = 0.0f)
        : x(v.x), y(v.y), z(zValue), w(wValue) {}

    // Defined after the struct, since constexpr objects of this type need it to be complete.
    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    // Drops w (no perspective divide).
    constexpr Vector3 ToVector3() const { return {x, y, z}; }
    constexpr Vector2 ToVector2() const { return {x, y}; }

    constexpr float& operator[](int index) {
        // Indices 0 to 3 select x, y, z and w; anything else, negative values included, throws. In
        // a constant expression the throw becomes a compile error.
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw std::out_of_range("Vector4 index must be 0 to 3");
        }
    }
    // Reuses the checked access above and returns a copy, so the cast never leads to a write on a
    // const object.
    constexpr float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    // w counts fully: (0, 0, 3, 4) has length 5.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors too short to have a reliable direction.
    Vector4 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    static Vector4 Normalize(Vector4 v) {
        const float mag = v.magnitude();
        // This scales to unit 4D length and does not bring w to 1: (0, 0, 3, 4) becomes (0, 0,
        // 0.6, 0.8). Lengths up to 1e-5 give zero, w included.
        return mag > 1e-5f ? Vector4(v.x / mag, v.y / mag, v.z / mag, v.w / mag) : Vector4();
    }
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        // The clamp keeps t within [0, 1]; use LerpUnclamped to extrapolate.
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const Vector4 d(target.x - current.x, target.y - current.y, target.z - current.z,
                        target.w - current.w);
        const float sqDist = d.sqrMagnitude();
        // Reaching or passing the target returns it exactly. The zero test also protects the
        // division below when the step is negative.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // Step over distance, computed once for all components: from zero to (0, 0, 3, 4) with
        // step 2.5 the scale is 0.5, giving (0, 0, 1.5, 2).
        const float scale = maxDistanceDelta / std::sqrt(sqDist);
        return {current.x + d.x * scale, current.y + d.y * scale, current.z + d.z * scale,
                current.w + d.w * scale};
    }
    static Vector4 Project(Vector4 a, Vector4 b) {
        const float sqrMag = b.sqrMagnitude();
        // Without this test a zero b would lead to 0 / 0 and a NaN result.
        if (sqrMag < Mathf::Epsilon) {
            return {};
        }
        // b need not have unit length, because its squared length is divided out here.
        const float scale = Dot(a, b) / sqrMag;
        return {b.x * scale, b.y * scale, b.z * scale, b.w * scale};
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Picks per component, so the result can mix values from both inputs.
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static constexpr bool Approximately(Vector4 a, Vector4 b, float tolerance = 1e-5f) {
        // The tolerance applies to each component separately, not to the distance between a and b.
        return Mathf::Approximately(a.x, b.x, tolerance) && Mathf::Approximately(a.y, b.y, tolerance) &&
               Mathf::Approximately(a.z, b.z, tolerance) && Mathf::Approximately(a.w, b.w, tolerance);
    }

    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    // s is a copy, so v /= v.w works although w changes along the way: (2, 4, 6, 2) becomes (1, 2,
    // 3, 1).
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
// Subtracting an infinite vector from itself, or normalising it, gives NaN components.
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
// Scales w together with the rest, so a homogeneous point multiplied by 2 still stands for the
// same position after a divide by w.
constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, Vector4 v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
// Exact comparison, w included; results that went through rounding are better compared with
// Approximately.
constexpr bool operator==(Vector4 a, Vector4 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
// Written as the negation of == so that the two always disagree, also for NaN components.
constexpr bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

}  // namespace engine
