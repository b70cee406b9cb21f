/*
 * Lets GoogleTest print the engine's math types readably and gives tests a comparison that
 * explains its failure. The PrintTo overloads stand in the types' own namespace, where GoogleTest
 * finds them by argument-dependent lookup, and Near builds its message from them through
 * PrintToString.
 */
#pragma once

// Printers and tolerance assertions for vectors, quaternions, colours and matrices, so a failure
// shows the values involved.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/Color.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/math/Vector4.hpp"

namespace engine {

inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Vector4 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "Quaternion(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
    *os << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The channels are widened to int so that they print as numbers, not as characters.
inline void PrintTo(Color32 c, std::ostream* os) {
    *os << "Color32(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
// Rows are parted by semicolons, so an identity reads [1 0 0 0; 0 1 0 0; 0 0 1 0; 0 0 0 1].
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
    *os << "Matrix4x4 rows [";
    for (int row = 0; row < 4; ++row) {
        *os << (row == 0 ? "" : "; ") << m(row, 0) << " " << m(row, 1) << " " << m(row, 2) << " "
            << m(row, 3);
    }
    *os << "]";
}

}  // namespace engine

namespace engine::test {

// For Rect this is an absolute difference. Above 128, neighbouring floats are already more than
// 1e-5 apart, so there the fields must be equal unless the caller passes a wider tolerance.
constexpr float kTolerance = 1e-5f;

// T needs a static Approximately that takes the tolerance. A Rect goes to the plain overload
// below, which wins over the template on an equal match.
template <typename T>
::testing::AssertionResult Near(const T& actual, const T& expected, float tolerance = kTolerance) {
    if (T::Approximately(actual, expected, tolerance)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                         << " of " << ::testing::PrintToString(expected);
}

// Position and size each within `tolerance`.
inline ::testing::AssertionResult Near(const Rect& actual, const Rect& expected,
                                       float tolerance = kTolerance) {
    // Both differences are tested, so the order of a and b does not matter. A NaN fails both
    // comparisons and so is never close, not even to another NaN.
    const auto close = [tolerance](float a, float b) { return a - b <= tolerance && b - a <= tolerance; };
    if (close(actual.x, expected.x) && close(actual.y, expected.y) && close(actual.width, expected.width) &&
        close(actual.height, expected.height))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                         << " of " << ::testing::PrintToString(expected);
}

}  // namespace engine::test
