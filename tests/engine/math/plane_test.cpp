/*
 * Tests Ray and Plane together, since a raycast distance means world units only if the ray's
 * direction has unit length. A plane is held as a unit normal and a signed offset, and a point's
 * signed distance is its dot product with the normal plus that offset. Hits are checked twice, by
 * the reported distance and by putting it back into GetPoint to land on the plane.
 */
#include "engine/math/Plane.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Ray.hpp"
#include "tests/support/VectorAssertions.hpp"

namespace engine {
namespace {

using test::Near;

TEST(Ray, NormalisesItsDirection) {
    const Ray ray({1, 2, 3}, {0, 0, 5});
    EXPECT_EQ(ray.direction, Vector3::forward);
    // Two units along the unit direction give z = 5; with the raw direction of length 5 it would
    // be 13.
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 2, 5));
    // A zero direction stays zero instead of turning into NaN.
    EXPECT_EQ(Ray(Vector3::zero, Vector3::zero).direction, Vector3::zero);
}

TEST(Plane, RaycastFindsTheGroundUnderAClick) {
    const Plane ground(Vector3::up, Vector3::zero);
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float enter;
    };
    // In the first case a height of 10 along a 45 degree ray gives 10 * sqrt(2), about 14.14. A
    // plane behind the ray is a miss but still reports its negative distance, and an origin lying
    // on the plane counts as a miss with 0.
    const Case cases[] = {
        {"camera looking down at 45 degrees", {0, 10, -10}, {0, -1, 1}, true, 10 * std::sqrt(2.0f)},
        {"straight down", {3, 4, 5}, {0, -1, 0}, true, 4},
        {"from below looking up", {0, -2, 0}, {0, 1, 0}, true, 2},
        {"looking away", {0, 10, 0}, {0, 1, 0}, false, -10},
        {"parallel", {0, 1, 0}, {1, 0, 0}, false, 0},
        {"origin on the plane", {0, 0, 0}, {0, -1, 0}, false, 0},
    };
    for (const Case& c : cases) {
        const Ray ray(c.origin, c.direction);
        // Starts at a value no case expects, so a Raycast that left enter untouched on a miss
        // would be noticed.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(ray, enter), c.hit) << c.name;
        EXPECT_NEAR(enter, c.enter, 1e-4f) << c.name;
        if (c.hit) {
            EXPECT_NEAR(ray.GetPoint(enter).y, 0.0f, 1e-5f) << c.name;
        }
    }
}

TEST(Plane, RaycastOnARaisedTiltedPlane) {
    // The normal (1, 1, 0) is not of unit length and must be normalised. The plane crosses the y
    // axis at 2, so a ray falling from y = 10 travels 8.
    const Plane plane(Vector3(1, 1, 0), Vector3(0, 2, 0));
    const Ray ray({0, 10, 0}, Vector3::down);
    float enter = 0;
    ASSERT_TRUE(plane.Raycast(ray, enter));
    EXPECT_NEAR(enter, 8.0f, 1e-5f);
    EXPECT_NEAR(plane.GetDistanceToPoint(ray.GetPoint(enter)), 0.0f, 1e-5f);
}

TEST(Plane, DistancesSidesAndClosestPoint) {
    Plane plane(Vector3::up * 3.0f, Vector3(0, 2, 0));
    EXPECT_EQ(plane.normal, Vector3::up);
    // The offset is minus the dot product of normal and point, so a plane 2 above the origin along
    // its normal stores -2.
    EXPECT_EQ(plane.distance, -2.0f);
    EXPECT_EQ(plane.GetDistanceToPoint({7, 5, -1}), 3.0f);
    EXPECT_EQ(plane.GetDistanceToPoint({7, 0, -1}), -2.0f);
    EXPECT_TRUE(plane.GetSide({0, 3, 0}));
    EXPECT_FALSE(plane.SameSide({0, 3, 0}, {0, 1, 0}));
    EXPECT_EQ(plane.ClosestPointOnPlane({7, 5, -1}), Vector3(7, 2, -1));
    // Flip negates both normal and offset: the plane stays in place but its sides swap, so the
    // distance 3 becomes -3.
    plane.Flip();
    EXPECT_EQ(plane.normal, Vector3::down);
    EXPECT_EQ(plane.GetDistanceToPoint({7, 5, -1}), -3.0f);

    const Plane fromDistance(Vector3::forward, 4);
    // With normal +z and offset 4 the plane satisfies z + 4 = 0, so it lies at z = -4.
    EXPECT_EQ(fromDistance.GetDistanceToPoint({0, 0, -4}), 0.0f);
}

TEST(Plane, ThreePointsWindClockwiseSeenFromTheNormal) {
    // Going forward then right, seen from above, is clockwise: the normal points up.
    const Plane plane(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    // The edges from the first point are forward and right, and their cross product in that order
    // is up; swapping the last two points would turn the normal over.
    EXPECT_TRUE(Near(plane.normal, Vector3::up));
    EXPECT_NEAR(plane.distance, -1.0f, 1e-6f);
    Plane other;
    other.SetNormalAndPosition(Vector3::right, {5, 0, 0});
    EXPECT_EQ(other.distance, -5.0f);
}

}  // namespace
}  // namespace engine
