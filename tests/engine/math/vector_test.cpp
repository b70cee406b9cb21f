/*
 * Checks the arithmetic of the 2, 3 and 4 component vectors, mostly on Vector3, with spot checks
 * where the other sizes have the same operation. Inputs are chosen so that results can be worked
 * out by hand, often from 3-4-5 triangles. Exact comparison is used where the result is
 * representable or returned as given, and Near where square roots or divisions round. Quaternion
 * is used in one test, to show that signed angles and yaw share the same sign.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/math/Vector4.hpp"
#include "tests/support/VectorAssertions.hpp"

namespace engine {
namespace {

using test::Near;

TEST(Vector, NormalisingZeroOrTinyVectorGivesZero) {
    EXPECT_EQ(Vector3::zero.normalized(), Vector3::zero);
    // The length 1e-6 is not zero but counts as too short to carry a direction, so the result is
    // zero instead of a magnified rounding error.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero);
    EXPECT_EQ(Vector2::zero.normalized(), Vector2::zero);
    EXPECT_EQ(Vector4::zero.normalized(), Vector4::zero);
    Vector3 v;
    // Normalize changes the vector in place, while normalized returns a new one.
    v.Normalize();
    EXPECT_EQ(v, Vector3::zero);

    EXPECT_TRUE(Near(Vector2(3.0f, 4.0f).normalized(), Vector2(0.6f, 0.8f)));
    Vector3 w(0.0f, 0.0f, -5.0f);
    w.Normalize();
    EXPECT_TRUE(Near(w, Vector3::back));
    // The squares 4 + 9 + 36 add up to 49, whose root is exactly 7.
    EXPECT_FLOAT_EQ(Vector3(2.0f, 3.0f, 6.0f).magnitude(), 7.0f);
    EXPECT_EQ(Vector3(2.0f, 3.0f, 6.0f).sqrMagnitude(), 49.0f);
}

TEST(Vector, CrossFollowsTheLeftHandedAxes) {
    // Right, up and forward form a cycle: the cross product of two neighbours in that order gives
    // the third, and swapping the operands negates it, as the last cross check shows.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
    // 4 - 10 + 18 = 12.
    EXPECT_EQ(Vector3::Dot({1.0f, 2.0f, 3.0f}, {4.0f, -5.0f, 6.0f}), 12.0f);
}

TEST(Vector, AnglesAreUnsignedInDegrees) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::left), 180.0f);
    // Lengths do not matter, only directions.
    EXPECT_FLOAT_EQ(Vector3::Angle({1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}), 45.0f);
    // A zero vector has no direction; the angle is defined as 0, which avoids dividing by a zero
    // length.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::up, Vector2::down), 180.0f);
}

TEST(Vector, SignedAngleAgreesWithYawRotation) {
    // A positive yaw turns forward towards right, and SignedAngle about up reads the same sign.
    for (float yaw : {-170.0f, -90.0f, -30.0f, 0.0f, 45.0f, 90.0f, 170.0f}) {
        const Vector3 turned = Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward;
        // The yaws stop short of 180, where both signs would describe the same turn. The third
        // argument is the axis that decides which sense is positive.
        EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, turned, Vector3::up), yaw, 1e-3f) << yaw;
    }
    // In 2D, counter-clockwise (x towards y) is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
    // Perpendicular turns counter-clockwise, in line with the positive sense of the 2D signed
    // angle.
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
}

TEST(Vector, MoveTowardsStepsWithoutOvershooting) {
    const Vector3 from = Vector3::zero;
    const Vector3 to(10.0f, 0.0f, 0.0f);
    EXPECT_EQ(Vector3::MoveTowards(from, to, 3.0f), Vector3(3.0f, 0.0f, 0.0f));
    // A step beyond the remaining distance returns the target itself, so exact equality holds.
    EXPECT_EQ(Vector3::MoveTowards(from, to, 20.0f), to);
    EXPECT_EQ(Vector3::MoveTowards(from, to, 0.0f), from);
    // With no distance left there is no direction to step in; the target is returned without
    // dividing by zero.
    EXPECT_EQ(Vector3::MoveTowards(to, to, 1.0f), to);
    // The distance is 5, so a step of 2.5 goes exactly halfway. The limit applies to the length of
    // the move, not to each component.
    EXPECT_TRUE(Near(Vector2::MoveTowards({0.0f, 0.0f}, {3.0f, 4.0f}, 2.5f), Vector2(1.5f, 2.0f)));
    EXPECT_EQ(Vector2::MoveTowards({0.0f, 0.0f}, {3.0f, 4.0f}, 5.0f), Vector2(3.0f, 4.0f));
    EXPECT_TRUE(
        Near(Vector4::MoveTowards(Vector4::zero, {0.0f, 0.0f, 0.0f, 8.0f}, 2.0f), Vector4(0, 0, 0, 2.0f)));
}

TEST(Vector, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a(1.0f, 2.0f, 3.0f);
    const Vector3 b(3.0f, 6.0f, 9.0f);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    // At 2 the result is a + 2 * (b - a), or 1 + 2 * 2 = 5 for x.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(5.0f, 10.0f, 15.0f));
    EXPECT_EQ(Vector2::Lerp({0.0f, 0.0f}, {2.0f, 2.0f}, 3.0f), Vector2(2.0f, 2.0f));
}

TEST(Vector, ProjectionsReflectionAndClamping) {
    const Vector3 v(1.0f, 2.0f, 3.0f);
    // The axis has length 5 and must not scale the result: the dot product 10 divided by 25, times
    // 5, gives 2.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3(0.0f, 5.0f, 0.0f)), Vector3(0.0f, 2.0f, 0.0f)));
    // Removes the part along the normal, so projection and remainder add up to v again.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up), Vector3(1.0f, 0.0f, 3.0f)));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    // The vector loses twice its part along the normal: that part is -1, so y goes from -1 to 1.
    // The formula relies on a unit normal.
    EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector2::Reflect({1.0f, -1.0f}, Vector2::up), Vector2(1.0f, 1.0f));
    // The length 5 is brought down to 1 with the direction kept, giving 3/5 and 4/5; clamping each
    // component would bend the vector.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3.0f, 0.0f, 4.0f}, 1.0f), Vector3(0.6f, 0.0f, 0.8f)));
    // At length 0.5 the vector is within the limit and comes back unchanged.
    EXPECT_EQ(Vector3::ClampMagnitude({0.3f, 0.0f, 0.4f}, 1.0f), Vector3(0.3f, 0.0f, 0.4f));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({6.0f, 8.0f}, 5.0f), Vector2(3.0f, 4.0f)));
    EXPECT_FLOAT_EQ(Vector3::Distance({1.0f, 1.0f, 1.0f}, {4.0f, 5.0f, 1.0f}), 5.0f);
}

TEST(Vector, ComponentWiseHelpers) {
    const Vector3 a(1.0f, -2.0f, 3.0f);
    const Vector3 b(-1.0f, 4.0f, 2.0f);
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(-1.0f, -8.0f, 6.0f));
    // Works on each component separately, so the result can differ from both inputs, as it does
    // here.
    EXPECT_EQ(Vector3::Min(a, b), Vector3(-1.0f, -2.0f, 2.0f));
    EXPECT_EQ(Vector3::Max(a, b), Vector3(1.0f, 4.0f, 3.0f));
    EXPECT_EQ(a + b, Vector3(0.0f, 2.0f, 5.0f));
    EXPECT_EQ(a - b, Vector3(2.0f, -6.0f, 1.0f));
    EXPECT_EQ(-a, Vector3(-1.0f, 2.0f, -3.0f));
    EXPECT_EQ(a * 2.0f, 2.0f * a);
    EXPECT_EQ(a / 2.0f, Vector3(0.5f, -1.0f, 1.5f));
    EXPECT_NE(a, b);
    // The product of two Vector2 values is component-wise, not a dot product, which would be 11.
    EXPECT_EQ(Vector2(1.0f, 2.0f) * Vector2(3.0f, 4.0f), Vector2(3.0f, 8.0f));
    EXPECT_EQ(Vector4::Scale({1, 2, 3, 4}, {2, 2, 2, 2}), Vector4(2, 4, 6, 8));
}

TEST(Vector, IndexingReadsWritesAndRejectsOutOfRange) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    // Indexing a non-const vector gives a reference, so the assignment changes the vector itself.
    v[1] = 5.0f;
    EXPECT_EQ(v, Vector3(1.0f, 5.0f, 3.0f));
    // Reading through a const reference selects the const form of the operator.
    const Vector3& cv = v;
    EXPECT_EQ(cv[2], 3.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    // The index is signed, so values below zero must be rejected as well as those past the end.
    EXPECT_THROW(v[-1], std::out_of_range);
    Vector2 p(7.0f, 8.0f);
    EXPECT_EQ(p[0], 7.0f);
    EXPECT_THROW(p[2], std::out_of_range);
    Vector4 q(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(q[3], 4.0f);
    EXPECT_THROW(q[4], std::out_of_range);
}

TEST(Vector, ConversionsBetweenDimensions) {
    // Without a second argument z is 0.
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f), 7.0f), Vector3(1.0f, 2.0f, 7.0f));
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).ToVector2(), Vector2(1.0f, 2.0f));
    // A w of 1 makes this a point that translation matrices move; going back with ToVector3 drops
    // w without dividing by it.
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f), 1.0f), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(Vector4(1.0f, 2.0f, 3.0f, 4.0f).ToVector3(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(Vector, SmoothDampApproachesTargetWithoutOvershoot) {
    Vector3 position = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    const Vector3 target(4.0f, 0.0f, 3.0f);
    for (int step = 0; step < 120; ++step) {
        // velocity carries over from step to step and is updated by the call. The infinite maximum
        // speed takes the speed limit out of play.
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 30.0f);
        // The dot product falls from 25 at the start towards 0 and turns negative only if the
        // position passes the target along its direction; the small margin allows for rounding.
        ASSERT_GE(Vector3::Dot(target - position, target), -1e-4f) << "overshot at step " << step;
    }
    // 120 steps of 1/30 s make 4 s, or 16 smoothing times, so almost nothing of the distance is
    // left.
    EXPECT_TRUE(Near(position, target, 1e-3f));
}

}  // namespace
}  // namespace engine
