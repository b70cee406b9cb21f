/*
 * Converts between quaternions and Euler angles, angle and axis, directions and bases, and blends
 * rotations. A quaternion and its negation are the same rotation, so the comparing and blending
 * functions allow for either sign. LookRotation falls back on FromToRotation when the up direction
 * is of no help, and RotateTowards needs Angle to return exactly 0 for near-equal rotations before
 * it divides.
 */
#include "engine/math/Quaternion.hpp"

#include <cmath>

namespace engine {
namespace {

// Below this |dot| two unit quaternions count as the same rotation (about 0.16 degrees apart).
constexpr float kSameRotationDot = 1.0f - 1e-6f;

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 arrives here as -90 and leaves as 270.
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Adding 360 to a tiny negative such as -1e-6 rounds to 360 itself, which has to become 0.
    if (wrapped >= 360.0f) {
        wrapped -= 360.0f;
    }
    return wrapped + 0.0f;  // -0 becomes +0
}

// Rotation matrix (rows r, columns c) to quaternion; the columns are the images of x, y, z.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The four cases pick a component large enough to divide by; s is 4 times that component, w
    // here and x, y or z below. A half turn about y has the diagonal -1, 1, -1, so w is 0 and the
    // y case gives s = 4, y = 1. The columns must be orthonormal.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    // Turns about z, then x, then y. eulerAngles takes apart this same order, so the two must
    // change together.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    const float n = Dot(*this, *this);
    if (n < Mathf::Epsilon) {
        return {};
    }
    const float s = 2.0f / n;
    // The rotation matrix entries the extraction needs; R = Ry * Rx * Rz gives
    // m12 = -sin(x), m02 / m22 = tan(y), m10 / m11 = tan(z).
    const float m00 = 1.0f - s * (y * y + z * z);
    const float m01 = s * (x * y - w * z);
    const float m02 = s * (x * z + w * y);
    const float m10 = s * (x * y + w * z);
    const float m11 = 1.0f - s * (x * x + z * z);
    const float m12 = s * (y * z - w * x);
    const float m22 = 1.0f - s * (x * x + y * y);

    const float sinX = -m12;
    float ex = 0.0f;
    float ey = 0.0f;
    float ez = 0.0f;
    if (sinX > 0.999999f) {
        // Looking straight down: y and z turn about the same axis, so z is folded into y.
        ex = 90.0f;
        // Here m01 and m00 are the sine and cosine of y - z, so x = 90, y = 50, z = 20 comes back
        // as (90, 30, 0).
        ey = std::atan2(m01, m00) * Mathf::Rad2Deg;
    } else if (sinX < -0.999999f) {
        ex = -90.0f;
        ey = std::atan2(-m01, m00) * Mathf::Rad2Deg;
    } else {
        // The square root is |cos(x)|, so x stays within -90 to 90 before wrapping; -30 is
        // returned as 330.
        ex = std::atan2(sinX, std::sqrt(m10 * m10 + m11 * m11)) * Mathf::Rad2Deg;
        ey = std::atan2(m02, m22) * Mathf::Rad2Deg;
        ez = std::atan2(m10, m11) * Mathf::Rad2Deg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero) {
        return identity;
    }
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can push w just past 1, where acos and the square root below would give NaN.
    const float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    degrees = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - cw * cw);
    // Without a turn the axis is undefined, so a fixed one is returned. w = -1 also ends here, as
    // 0 degrees and not 360.
    if (s < 1e-6f) {
        degrees = 0.0f;
        axis = Vector3::right;
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) {
        return identity;
    }
    const Vector3 side = Vector3::Cross(upwards, f);
    // An upwards that is zero or parallel to f fixes no roll, so the shortest turn from forward is
    // used.
    if (side.sqrMagnitude() < 1e-12f) {
        return FromToRotation(Vector3::forward, f);
    }
    const Vector3 r = side.normalized();
    // Cross(f, r) replaces upwards, which need not be perpendicular to f.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) {
        return identity;
    }
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) {
        return identity;
    }
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about the axis closest to world up (so forward -> back is a
        // turn about y, not a somersault).
        Vector3 axis = Vector3::ProjectOnPlane(Vector3::up, a);
        // Up projects to nothing when a itself is vertical; right then serves as the axis.
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::ProjectOnPlane(Vector3::right, a);
        }
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // Half-angle shortcut: sin over 1 + cos is the tangent of half the angle. At 90 degrees both
    // parts are 1 and normalise to 0.7071.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = Dot(q, q);
    const Quaternion conjugate(-q.x, -q.y, -q.z, q.w);
    if (n == 0.0f) {
        return conjugate;
    }
    return {conjugate.x / n, conjugate.y / n, conjugate.z / n, conjugate.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value keeps the result within 0 to 180 degrees; the minimum keeps rounding from
    // taking acos out of its domain.
    const float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return d > kSameRotationDot ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly equal rotations: sin(theta) is too small to divide by, and a linear blend is exact enough.
    if (d < 0.9995f) {
        const float theta = std::acos(d);
        const float sinTheta = std::sin(theta);
        // These weights keep the turning speed constant. For rotations 90 degrees apart theta is
        // 45 degrees, and t = 0.5 gives 0.541 for both.
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // A limit of 30 over an angle of 90 gives t = 1/3; a negative limit gives a negative t and
    // turns away from `to`.
    const float t = maxDegreesDelta / angle;
    if (t >= 1.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, t);
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    // Holds just for a computed length of 0, which includes components so small that their squares
    // underflow.
    if (mag < Mathf::Epsilon) {
        return identity;
    }
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

bool Quaternion::Approximately(Quaternion a, Quaternion b, float tolerance) {
    auto close = [tolerance](Quaternion p, Quaternion q, float sign) {
        return Mathf::Approximately(p.x, sign * q.x, tolerance) &&
               Mathf::Approximately(p.y, sign * q.y, tolerance) &&
               Mathf::Approximately(p.z, sign * q.z, tolerance) &&
               Mathf::Approximately(p.w, sign * q.w, tolerance);
    };
    // One sign has to fit all four components at once.
    return close(a, b, 1.0f) || close(a, b, -1.0f);
}

}  // namespace engine
