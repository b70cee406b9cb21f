/*
 * Checks the 3D box and the 2D rectangle against values worked out by hand. The box keeps a centre
 * and half sizes, from which its corners follow, and its faces count as part of it. The rectangle
 * is built from a corner plus width and height, leaves its maximum edges outside, and handles
 * negative sizes only when asked to.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Bounds.hpp"
#include "engine/math/Rect.hpp"
#include "tests/support/VectorAssertions.hpp"

namespace engine {
namespace {

using test::Near;

TEST(Bounds, IsBuiltFromCentreAndSize) {
    const Bounds b({1, 2, 3}, {4, 6, 8});
    EXPECT_EQ(b.extents, Vector3(2, 3, 4));
    EXPECT_EQ(b.size(), Vector3(4, 6, 8));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 5, 7));
    Bounds c;
    // The centre is the midpoint of the two corners and the extents are half their distance: 0 to
    // 6 on z gives 3 and 3.
    c.SetMinMax({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(c.center, Vector3(1, 2, 3));
    EXPECT_EQ(c.extents, Vector3(1, 2, 3));
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    // A box of size zero still contains its centre, so the origin stays inside as the box grows.
    Bounds b(Vector3::zero, Vector3::zero);
    b.Encapsulate({2, -1, 0});
    b.Encapsulate({-1, 3, 1});
    EXPECT_EQ(b.min(), Vector3(-1, -1, 0));
    EXPECT_EQ(b.max(), Vector3(2, 3, 1));
    b.Encapsulate(Vector3(0.5f, 0.5f, 0.5f));  // already inside
    EXPECT_EQ(b.min(), Vector3(-1, -1, 0));
    // This box spans 9 to 11 on x and -1 to 1 on y and z, so it raises the maximum x to 11 and
    // lowers the minimum z to -1.
    b.Encapsulate(Bounds({10, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(b.max(), Vector3(11, 3, 1));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    // The amount is added to the full size, so each face moves out by half of it, here from -1 to
    // -2.
    b.Expand(2);
    EXPECT_EQ(b.min(), Vector3(-2, -2, -2));
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
    const Bounds unit(Vector3::zero, {2, 2, 2});
    EXPECT_TRUE(unit.Contains({0, 0, 0}));
    EXPECT_TRUE(unit.Contains({1, 1, 1}));
    EXPECT_TRUE(unit.Contains({-1, 0.5f, 0}));
    EXPECT_FALSE(unit.Contains({1.001f, 0, 0}));
    EXPECT_TRUE(unit.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching
    EXPECT_TRUE(unit.Intersects(Bounds({0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f})));
    // This one starts at 2.5 - 1 = 1.5, past the face at x = 1.
    EXPECT_FALSE(unit.Intersects(Bounds({2.5f, 0, 0}, {2, 2, 2})));
}

// The distance is the point where the ray's line enters the box, in world units whatever the
// length of the direction. An origin inside gives a negative distance, since the entry lies behind
// it: from x = 1 heading out, the entry at x = -1 is -2. It still counts as a hit because the exit
// is not behind the origin. In the diagonal miss, y leaves its range after 1 unit, before x enters
// after 4.
TEST(Bounds, IntersectRayWithSlabs) {
    const Bounds unit(Vector3::zero, {2, 2, 2});
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float distance;
    };
    const float sqrt3 = std::sqrt(3.0f);
    const Case cases[] = {
        {"head-on", {-5, 0, 0}, {1, 0, 0}, true, 4},
        {"unnormalised direction", {0, 0, -5}, {0, 0, 10}, true, 4},
        {"box behind", {-5, 0, 0}, {-1, 0, 0}, false, 0},
        {"origin inside", {0, 0, 0}, {1, 0, 0}, true, -1},
        {"parallel outside", {-5, 2, 0}, {1, 0, 0}, false, 0},
        {"grazing a face", {-5, 1, 0}, {1, 0, 0}, true, 4},
        {"diagonal", {-5, -5, -5}, {1, 1, 1}, true, 4 * sqrt3},
        {"diagonal miss", {-5, 0, 0}, {1, 1, 0}, false, 0},
        {"from above", {0.5f, 10, 0.5f}, {0, -1, 0}, true, 9},
        {"leaving from a face", {1, 0, 0}, {1, 0, 0}, true, -2},
    };
    for (const Case& c : cases) {
        // No case expects -100, so a hit that fails to write the distance is caught. After a miss
        // the distance is not checked.
        float distance = -100;
        const bool hit = unit.IntersectRay(Ray(c.origin, c.direction), distance);
        EXPECT_EQ(hit, c.hit) << c.name;
        EXPECT_EQ(unit.IntersectRay(Ray(c.origin, c.direction)), c.hit) << c.name;
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
        }
    }
}

TEST(Bounds, ClosestPointAndSqrDistance) {
    const Bounds unit(Vector3::zero, {2, 2, 2});
    EXPECT_EQ(unit.ClosestPoint({0.5f, -0.5f, 0}), Vector3(0.5f, -0.5f, 0));
    EXPECT_EQ(unit.ClosestPoint({3, 0, -4}), Vector3(1, 0, -1));
    EXPECT_EQ(unit.SqrDistance({0.5f, 0, 0}), 0.0f);
    EXPECT_EQ(unit.SqrDistance({3, 0, 0}), 4.0f);
    // The nearest point is (1, 1, 0), so the result is 1 + 1 = 2, with no square root taken.
    EXPECT_EQ(unit.SqrDistance({2, 2, 0}), 2.0f);
}

TEST(Rect, EdgesCentreAndSize) {
    const Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.xMin(), 10.0f);
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.yMin(), 20.0f);
    EXPECT_EQ(r.yMax(), 60.0f);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_EQ(r.size(), Vector2(30, 40));
    EXPECT_EQ(r.position(), Vector2(10, 20));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
    Rect moved = r;
    // Moving the left edge keeps the right edge at 40, so the width grows from 30 to 40. Setting
    // the centre keeps the size instead.
    moved.SetXMin(0);
    EXPECT_EQ(moved, Rect(0, 20, 40, 40));
    moved.SetCenter({0, 0});
    EXPECT_EQ(moved, Rect(-20, -20, 40, 40));
}

// Minimum edges are inside and maximum edges outside, so two rectangles side by side do not both
// claim a point on their shared edge.
TEST(Rect, ContainsIsHalfOpen) {
    const Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {{{0, 0}, true},  {{9.99f, 4.99f}, true}, {{10, 2}, false},
                          {{5, 5}, false}, {{-0.01f, 0}, false},   {{5, 2.5f}, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << ::testing::PrintToString(c.point);
    }
    // The negative size makes this cover 0 to 10 by 0 to 5. It contains nothing unless the extra
    // argument allows inverted rectangles.
    const Rect inverted(10, 5, -10, -5);
    EXPECT_FALSE(inverted.Contains({5, 2}));
    EXPECT_TRUE(inverted.Contains({5, 2}, true));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edges
    EXPECT_FALSE(r.Overlaps(Rect(-6, 0, 5, 5)));
    // It spans 5 to 15 on both axes, yet overlaps only when inverted rectangles are allowed.
    EXPECT_FALSE(r.Overlaps(Rect(15, 15, -10, -10)));
    EXPECT_TRUE(r.Overlaps(Rect(15, 15, -10, -10), true));
}

TEST(Rect, NormalizedCoordinatesClampToTheRect) {
    const Rect r(100, 50, 200, 100);
    EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 0.5f}), r.center());
    EXPECT_EQ(Rect::NormalizedToPoint(r, {0, 1}), Vector2(100, 150));
    // The inputs are clamped to 1 and 0 first, giving 100 + 200 = 300 and 50.
    EXPECT_EQ(Rect::NormalizedToPoint(r, {2, -1}), Vector2(300, 50));
    EXPECT_EQ(Rect::PointToNormalized(r, {150, 125}), Vector2(0.25f, 0.75f));
    EXPECT_EQ(Rect::PointToNormalized(r, {0, 1000}), Vector2(0, 1));
}

}  // namespace
}  // namespace engine
