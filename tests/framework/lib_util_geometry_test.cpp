/*
 * Checks LibUtil's geometry helpers, bilinear texture scaling and component search through parent
 * objects. The geometry tests call pure functions with small hand-checked figures, many placed on
 * or just beside a boundary. Rounded() turns generated points into whole-number offsets that can
 * be compared exactly. Only the component search needs a world, which it builds for itself.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Texture2D.hpp"
#include "framework/utils/LibUtil.hpp"

namespace GameLib::Utils {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kPi = 3.14159265f;

// The range is open at -pi and closed at pi, so two opposite vectors give +pi in either order.
// Lengths do not affect the result.
TEST(SignedAngle, IsPositiveCounterClockwiseAndInTheHalfOpenRange) {
    EXPECT_FLOAT_EQ(LibUtil::SignedAngle({1, 0}, {0, 1}), kPi / 2);
    EXPECT_FLOAT_EQ(LibUtil::SignedAngle({1, 0}, {0, -1}), -kPi / 2);
    EXPECT_FLOAT_EQ(LibUtil::SignedAngle({1, 0}, {-1, 0}), kPi);
    EXPECT_FLOAT_EQ(LibUtil::SignedAngle({-1, 0}, {1, 0}), kPi);  // not -pi
    EXPECT_FLOAT_EQ(LibUtil::SignedAngle({2, 0}, {3, 0}), 0.0f);
}

// The result is true when the dot product of the unit vectors is below the limit. (1, 0) and (-5,
// 0) give -1, below -0.5; (1, 0) and (1, 1) give 0.71, which is not. A zero vector gives 0, below
// 0.1.
TEST(OppositeDirections, ComparesTheNormalisedDotProductAndTakesShortVectorsAsZero) {
    EXPECT_TRUE(LibUtil::Vector2MovedInOppositeDirections({1, 0}, {-5, 0}, -0.5f));
    EXPECT_FALSE(LibUtil::Vector2MovedInOppositeDirections({1, 0}, {1, 1}, -0.5f));
    EXPECT_TRUE(LibUtil::Vector2MovedInOppositeDirections({0, 0}, {1, 0}, 0.1f));
    EXPECT_FALSE(LibUtil::Vector2MovedInOppositeDirections({1e-6f, 0}, {1, 0}, 0.0f));
}

struct SectorCase {
    Vector3 point;
    bool inside;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const SectorCase& c, std::ostream* os) {
    *os << "{"
        << "point: " << ::testing::PrintToString(c.point) << ", "
        << "inside: " << ::testing::PrintToString(c.inside) << "}";
}

class PointInSectorCases : public ::testing::TestWithParam<SectorCase> {};

TEST_P(PointInSectorCases, TestsDistanceThenHalfTheOpeningAngle) {
    // A 90 degree sector of radius 10 looking along +z.
    EXPECT_EQ(LibUtil::PointInSector({0, 0, 0}, {0, 0, 1}, 90.0f, 10.0f, GetParam().point),
              GetParam().inside);
}

// Half the opening is 45 degrees. (4, 0, 5) lies 38.7 degrees off the axis and is inside; (6, 0,
// 5) lies 50.2 degrees off and is outside, although its distance of 7.8 is within the radius. A
// point exactly at distance 10 still counts.
INSTANTIATE_TEST_SUITE_P(Points, PointInSectorCases,
                         ::testing::Values(SectorCase{{0, 0, 5}, true}, SectorCase{{4, 0, 5}, true},
                                           SectorCase{{6, 0, 5}, false}, SectorCase{{0, 0, 10}, true},
                                           SectorCase{{0, 0, 10.5f}, false}, SectorCase{{0, 0, -5}, false}));

// acos of a value above 1 is NaN, and comparisons with NaN are false, so without a clamp such a
// point would be reported as outside. The largest k puts the point 4.9 * 1.73 = 8.5 away, so the
// radius of 20 never decides.
TEST(PointInSector, APointStraightAheadOfASlantedDirectionIsInside) {
    // Unit vectors along (1, 1, 1) have a dot product a rounding step above 1.
    for (float k : {0.3f, 1.0f, 2.7f, 3.0f, 4.9f})
        EXPECT_TRUE(LibUtil::PointInSector({1, 2, 3}, {1, 1, 1}, 10.0f, 20.0f, {1 + k, 2 + k, 3 + k})) << k;
}

struct BandCase {
    Vector3 point;
    bool inside;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const BandCase& c, std::ostream* os) {
    *os << "{"
        << "point: " << ::testing::PrintToString(c.point) << ", "
        << "inside: " << ::testing::PrintToString(c.inside) << "}";
}

class PointInRectCases : public ::testing::TestWithParam<BandCase> {};

// The direction is given with length 3 on purpose: the band must still be 10 long, so the
// direction may not scale the distances.
TEST_P(PointInRectCases, TestsTheBandAlongTheDirection) {
    // Length 10 along +z from the origin, 2 wide.
    EXPECT_EQ(LibUtil::PointInRect({0, 0, 0}, {0, 0, 3}, 10.0f, 2.0f, GetParam().point), GetParam().inside);
}

// The width is split evenly about the axis, so 0.9 to the side is inside and 1.1 is not. The far
// end at 10 belongs to the band, and points behind the origin do not.
INSTANTIATE_TEST_SUITE_P(Points, PointInRectCases,
                         ::testing::Values(BandCase{{0, 0, 5}, true}, BandCase{{0.9f, 0, 5}, true},
                                           BandCase{{0, -1, 5}, true}, BandCase{{1.1f, 0, 5}, false},
                                           BandCase{{0, 0, 10}, true}, BandCase{{0, 0, 10.5f}, false},
                                           BandCase{{0, 0, -0.5f}, false}));

// Returns the offsets from p in their original order, after checking that each is a whole number
// within float error. It uses EXPECT because gtest's ASSERT macros cannot be used in a function
// that returns a value.
std::vector<std::pair<int, int>> Rounded(const std::vector<Vector2>& points, Vector2 p) {
    std::vector<std::pair<int, int>> out;
    for (const Vector2& q : points) {
        const float dx = q.x - p.x;
        const float dy = q.y - p.y;
        EXPECT_NEAR(dx, std::round(dx), 1e-4f);
        EXPECT_NEAR(dy, std::round(dy), 1e-4f);
        out.emplace_back(static_cast<int>(std::round(dx)), static_cast<int>(std::round(dy)));
    }
    return out;
}

// The expected vector fixes the order too: each line runs up by (1, 1), first the two outer lines
// and then the centre.
TEST(RhombusPoints, StepOneGivesFivePointsInDiagonalLines) {
    std::vector<Vector2> points;
    LibUtil::getRhombusPoints({10, 20}, 1, points);
    EXPECT_EQ(Rounded(points, {10, 20}),
              (std::vector<std::pair<int, int>>{{-1, 0}, {0, 1}, {0, -1}, {1, 0}, {0, 0}}));
}

TEST(RhombusPoints, CoverTheDiamondOnceEachAndAppend) {
    for (int step : {0, 1, 2, 5}) {
        std::vector<Vector2> points{{99, 99}};  // kept: points are appended
        const Vector2 p{3.5f, -2.0f};
        LibUtil::getRhombusPoints(p, step, points);
        // A diamond of this step holds 2 * step * step + 2 * step + 1 points, which is 13 for step
        // 2; the leading 1 is the point already in the vector.
        ASSERT_EQ(points.size(), static_cast<std::size_t>(1 + 2 * step * step + 2 * step + 1)) << step;
        points.erase(points.begin());
        const auto offsets = Rounded(points, p);
        // The right number of points, all distinct and all within the step, can only be the
        // complete diamond.
        const std::set<std::pair<int, int>> unique(offsets.begin(), offsets.end());
        EXPECT_EQ(unique.size(), offsets.size()) << step;
        for (const auto& [dx, dy] : offsets)
            EXPECT_LE(std::abs(dx) + std::abs(dy), step);
    }
}

// The first argument is half the chord: 2 * asin(0.5 / 1) is 60 degrees. The flag selects radians.
TEST(CircleLayout, GivesTheCentreAngleOfTheChord) {
    // A chord of length 1 in a circle of radius 1 spans 60 degrees.
    EXPECT_NEAR(LibUtil::CircleLayout(0.5f, 1.0f, false), 60.0f, 1e-3f);
    EXPECT_NEAR(LibUtil::CircleLayout(0.5f, 1.0f, true), kPi / 3, 1e-5f);
}

// Doubling maps target column x to source position x / 2. Column 1 falls at 0.5 and blends 0 and
// 255 to 127.5, rounded to 128. Column 3 falls at 1.5 and would need a column 2, so the last one
// is repeated. A scale of zero is refused with an exception.
TEST(ScaleTextureBilinear, BlendsNeighboursAndClampsAtTheEdges) {
    engine::Texture2D source(2, 1);
    source.SetPixel32(0, 0, {0, 0, 0, 255});
    source.SetPixel32(1, 0, {255, 255, 255, 255});
    const auto scaled = LibUtil::ScaleTextureBilinear(source, 2.0f);
    ASSERT_EQ(scaled->width(), 4);
    ASSERT_EQ(scaled->height(), 2);
    EXPECT_EQ(scaled->GetPixel32(0, 0).r, 0);
    EXPECT_EQ(scaled->GetPixel32(1, 0).r, 128);  // halfway
    EXPECT_EQ(scaled->GetPixel32(2, 0).r, 255);
    EXPECT_EQ(scaled->GetPixel32(3, 1).r, 255);  // beyond the last column: the edge pixel
    EXPECT_EQ(scaled->GetPixel32(1, 1).a, 255);
    const auto shrunk = LibUtil::ScaleTextureBilinear(source, 0.4f);
    EXPECT_EQ(shrunk->width(), 1);  // ceil(0.8)
    EXPECT_THROW(LibUtil::ScaleTextureBilinear(source, 0.0f), std::invalid_argument);
}

// Two unrelated component types, so that a search for one can be shown to ignore the other.
class Marker : public engine::Behaviour {};
class OtherMarker final : public engine::Behaviour {};

// Builds a chain root, middle, leaf. While only the root has a marker, the search from the leaf
// has to climb past the middle; once the middle has one, the nearer marker wins. A type found
// nowhere on the chain, or a null start, gives null.
TEST(FindInParents, TakesTheObjectsOwnComponentBeforeItsParents) {
    engine::ManualClock clock;
    engine::World world(clock);
    engine::GameObject& root = world.CreateGameObject("root");
    Marker& rootMarker = root.AddComponent<Marker>();
    engine::GameObject& middle = world.CreateGameObject("middle", &root.transform());
    engine::GameObject& leaf = world.CreateGameObject("leaf", &middle.transform());
    EXPECT_EQ(LibUtil::FindInParents<Marker>(&leaf), &rootMarker);
    Marker& middleMarker = middle.AddComponent<Marker>();
    EXPECT_EQ(LibUtil::FindInParents<Marker>(&middle), &middleMarker);
    EXPECT_EQ(LibUtil::FindInParents<Marker>(&leaf), &middleMarker);
    EXPECT_EQ(LibUtil::FindInParents<OtherMarker>(&leaf), nullptr);
    EXPECT_EQ(LibUtil::FindInParents<Marker>(nullptr), nullptr);
}

}  // namespace
}  // namespace GameLib::Utils
