/*
 * Checks that the ways of building a rotation agree with each other: Euler angles, axis and angle,
 * a look direction and a pair of directions. Rotations are mostly compared by turning known
 * vectors or against another construction, because q and -q stand for the same rotation. Products
 * apply the right-hand factor first, and Euler angles are in degrees, applied z, then x, then y.
 * The remaining tests cover conversion back to angles, interpolation, stepping, and input that
 * defines no rotation, which gives the identity.
 */
#include "engine/math/Quaternion.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/VectorAssertions.hpp"

namespace engine {
namespace {

using test::Near;

TEST(Quaternion, EulerAnglesTurnTheAxesClockwiseAlongEachAxis) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // A positive yaw turns right, a positive pitch turns the nose down, and a positive roll takes
    // right to up.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},  // yaw right
        {{0, -90, 0}, Vector3::forward, Vector3::left}, {{0, 90, 0}, Vector3::right, Vector3::back},
        {{90, 0, 0}, Vector3::forward, Vector3::down},  // pitch down
        {{90, 0, 0}, Vector3::up, Vector3::forward},    {{0, 0, 90}, Vector3::right, Vector3::up},  // roll
        {{0, 0, 90}, Vector3::up, Vector3::left},       {{0, 180, 0}, Vector3::forward, Vector3::back},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << "Euler" << ::testing::PrintToString(c.euler) << " * " << ::testing::PrintToString(c.input);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Pitch first turns forward to down; the yaw after it leaves down alone. Yaw first would give right.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::forward, Vector3::down));
    // The pitch stands on the right because it acts first; the next check makes sure that the
    // opposite order really differs, so this one cannot pass by symmetry.
    EXPECT_TRUE(
        Near(Quaternion::Euler(90, 90, 0), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)));
    EXPECT_FALSE(
        Near(Quaternion::Euler(90, 90, 0), Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 90, 0)));
    // Roll first turns up to left; the yaw after it turns left to forward. Yaw first would give left.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::up, Vector3::forward));

    // None of the angles is zero, so swapping any two factors below would change the result.
    const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 60}, {80, -120, -35}};
    for (const Vector3& e : angles) {
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) *
                                    Quaternion::AngleAxis(e.x, Vector3::right) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_TRUE(Near(Quaternion::Euler(e), composed)) << ::testing::PrintToString(e);
    }
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // Negative angles come back with 360 added, as in -30 to 330. With a pitch of 90 or -90, yaw
    // and roll turn about the same axis, so those rows use a roll of 0 and expect it back.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 200, -45}, {330, 200, 315}},
        {{10, -170, 179}, {10, 190, 179}},
        {{0, 359.5f, 0}, {0, 359.5f, 0}},
        {{85, 10, 20}, {85, 10, 20}},
        {{-60, 0, 300}, {300, 0, 300}},
        {{0, 0, 180}, {0, 0, 180}},
        {{90, 30, 0}, {90, 30, 0}},
        {{-90, 200, 0}, {270, 200, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 out = Quaternion::Euler(c.input).eulerAngles();
        EXPECT_TRUE(Near(out, c.expected, 2e-3f)) << "Euler" << ::testing::PrintToString(c.input);
    }
    // Angles outside the principal range come back as a different triple for the same rotation.
    const Vector3 others[] = {{120, 0, 0}, {90, 30, 20}, {-90, 10, 70}, {200, 400, -700}, {89.99f, 45, 45}};
    for (const Vector3& input : others) {
        // These inputs are compared as rotations, not as numbers. At pitch 90 only yaw minus roll
        // counts, so {90, 30, 20} is the same rotation as {90, 10, 0}.
        const Quaternion q = Quaternion::Euler(input);
        const Vector3 out = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(out[axis], 0.0f);
            // The upper bound is exclusive and needs care in float: a tiny negative angle plus 360
            // can round to exactly 360.
            EXPECT_LT(out[axis], 360.0f);
        }
        EXPECT_TRUE(Near(Quaternion::Euler(out), q, 1e-4f)) << "Euler" << ::testing::PrintToString(input);
    }
    // Pitch past 90 is folded back: 120 becomes 60, with yaw and roll both turned by 180.
    EXPECT_TRUE(Near(Quaternion::Euler(120, 0, 0).eulerAngles(), Vector3(60, 180, 180), 2e-3f));
}

TEST(Quaternion, LookRotationFacesTheDirection) {
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
    // The direction need not have unit length; one unit down per unit forward is a pitch of 45.
    EXPECT_TRUE(Near(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0)));
    // A zero vector has no direction to face, so the result is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Rolled: the object's up follows the requested up.
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::forward, Vector3::right), Quaternion::Euler(0, 0, -90)));

    const Vector3 dir = Vector3(3, -2, 5).normalized();
    const Quaternion q = Quaternion::LookRotation(dir);
    EXPECT_TRUE(Near(q * Vector3::forward, dir));
    const Vector3 up = q * Vector3::up;
    // Needed besides the dot product check below, which an upside-down orientation would pass as
    // well.
    EXPECT_GT(up.y, 0.0f);
    // Cross(up, dir) is the horizontal right axis; the object's up is at right angles to it only
    // when there is no roll.
    EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(Vector3::up, dir)), 0.0f, 1e-5f) << "no roll";

    // An up parallel to forward cannot define a roll; the direction is still honoured.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down) * Vector3::forward, Vector3::down));
}

TEST(Quaternion, AngleAxisAndBack) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up), Quaternion::Euler(0, 90, 0)));
    // The axis is normalised first, so its length of 5 does not affect the angle.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(-30, Vector3::right * 5.0f), Quaternion::Euler(-30, 0, 0)));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);

    const Vector3 axis = Vector3(1, 2, -2).normalized();
    float degrees = 0;
    Vector3 outAxis;
    // Both results come back through the reference arguments.
    Quaternion::AngleAxis(70, axis).ToAngleAxis(degrees, outAxis);
    EXPECT_NEAR(degrees, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(outAxis, axis, 1e-4f));
    Quaternion::identity.ToAngleAxis(degrees, outAxis);
    // Only the angle is checked, since a turn of 0 degrees has no particular axis.
    EXPECT_EQ(degrees, 0.0f);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    // The vectors have different lengths, as only direction matters. In the last two pairs the
    // directions are opposite, so their cross product is zero and the turning axis has to be
    // picked another way.
    const Vector3 pairs[][2] = {{Vector3::forward, Vector3::right},
                                {Vector3::up, Vector3(1, 1, 1)},
                                {Vector3(2, 0, 1), Vector3(-1, 3, 0.5f)},
                                {Vector3::forward, Vector3::back},
                                {Vector3::up, Vector3::down}};
    for (const auto& pair : pairs) {
        const Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
        EXPECT_TRUE(Near(q * pair[0].normalized(), pair[1].normalized()))
            << ::testing::PrintToString(pair[0]) << " -> " << ::testing::PrintToString(pair[1]);
    }
    // Turning round is a yaw, not a somersault.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::up, Vector3::up));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
    // Parallel vectors of different length need no turn.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up, Vector3::up * 3.0f), Quaternion::identity);
}

TEST(Quaternion, CompositionInverseAndAngle) {
    const Quaternion a = Quaternion::Euler(10, 70, -20);
    const Quaternion b = Quaternion::Euler(-35, 5, 80);
    const Vector3 v(1, -2, 3);
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(Near(a * Quaternion::Inverse(a), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    EXPECT_EQ(Quaternion::identity * v, v);

    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 100, 0)), 70.0f, 1e-3f);
    // The angle is the smaller way round: a yaw of 270 is 90 degrees from the identity.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
    // Negating all four components leaves the rotation unchanged, so the angle must be 0. Without
    // ignoring the sign of the dot product it would come out as 360.
    const Quaternion negated(-a.x, -a.y, -a.z, -a.w);
    EXPECT_EQ(Quaternion::Angle(a, negated), 0.0f);
    EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
}

TEST(Quaternion, SlerpAndLerpInterpolateAlongTheShortArc) {
    const Quaternion from = Quaternion::identity;
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Near(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(Near(Quaternion::Slerp(from, to, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Slerp clamps the parameter to 1 and stops at the target, while SlerpUnclamped goes on to
    // 180.
    EXPECT_TRUE(Near(Quaternion::Slerp(from, to, 2.0f), to));
    EXPECT_TRUE(Near(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 180, 0)));
    // From 10 to 350 the short way is 20 degrees through 0; the long way would have its midpoint
    // at 180.
    EXPECT_TRUE(Near(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                     Quaternion::identity));
    // With equal endpoints the angle between them is 0, and the plain slerp formula would divide
    // by its sine.
    EXPECT_TRUE(Near(Quaternion::Slerp(to, to, 0.3f), to));

    const Quaternion half = Quaternion::Lerp(from, to, 0.5f);
    EXPECT_TRUE(Near(half, Quaternion::Euler(0, 45, 0)));
    // Lerp has to normalise its blend: the raw midpoint of these two has a length of cos(22.5°),
    // about 0.92, and would scale the vectors it rotates.
    EXPECT_NEAR(Quaternion::Dot(half, half), 1.0f, 1e-6f);
    EXPECT_TRUE(Near(Quaternion::Lerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                     Quaternion::identity));
}

TEST(Quaternion, RotateTowardsStepsAndStopsAtTarget) {
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Near(Quaternion::RotateTowards(Quaternion::identity, to, 30), Quaternion::Euler(0, 30, 0)));
    // A step larger than the remaining 90 degrees returns the target itself rather than turning
    // past it.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, to, 100), to);
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);

    Quaternion turret = Quaternion::identity;
    int steps = 0;
    // Ends only once the turret compares equal to the target, so the last step has to land on it.
    // The cap of 100 keeps a failure from looping forever.
    while (turret != to && steps < 100) {
        turret = Quaternion::RotateTowards(turret, to, 7);
        ++steps;
    }
    // Twelve steps of 7 reach 84 degrees, and the thirteenth covers the remaining 6.
    EXPECT_EQ(steps, 13);
}

TEST(Quaternion, NormalizeKeepsDirectionAndRescuesZero) {
    // The order is x, y, z, w. Dividing by sqrt(8) gives 0.707 for y and w, which is a yaw of 90.
    EXPECT_TRUE(Near(Quaternion(0, 2, 0, 2).normalized(), Quaternion::Euler(0, 90, 0)));
    // Unlike a vector, a zero quaternion becomes the identity, so the result can still be used as
    // a rotation.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    Quaternion q(0, 0, 0, 3);
    q.Normalize();
    EXPECT_EQ(q, Quaternion::identity);
}

}  // namespace
}  // namespace engine
