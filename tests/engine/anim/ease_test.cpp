/*
 * Checks the easing curves at their ends, at known points in between and for how far they leave
 * the range from 0 to 1. One test walks the whole enum for the rules that the curves share, a
 * parameterised one compares single values, and the last samples curves to find their extremes.
 */
#include "engine/anim/Ease.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    // The loop relies on the enum values running without gaps from 0 up to Count, so a curve added
    // before Count is covered without touching this test.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -3.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 7.0f), 1.0f);
        // No jump just inside the ends: every curve is continuous there.
        EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 0.01f);
        // The tolerance leaves room for steep curves: a millionth before the end, InCirc is still
        // about 0.0014 short of 1.
        EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    EXPECT_FALSE(EaseFromName("Wobble").has_value());
}

// One sample of a curve: the input t and the value expected there, to within 1e-4.
struct Point {
    Ease ease;
    float t;
    float expected;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const Point& c, std::ostream* os) {
    *os << "{"
        << "ease: " << ::testing::PrintToString(c.ease) << ", "
        << "t: " << ::testing::PrintToString(c.t) << ", "
        << "expected: " << ::testing::PrintToString(c.expected) << "}";
}

class EaseValues : public ::testing::TestWithParam<Point> {};

TEST_P(EaseValues, MatchTheCurve) {
    const Point& p = GetParam();
    EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-4f) << EaseName(p.ease) << " at " << p.t;
}

// The values follow from the usual formulas. OutExpo at 0.5 is 1 - 2^-5 = 0.96875, and InOutQuad
// at 0.25 is 2 * 0.25 * 0.25 = 0.125. The two InOutQuad points lie on either side of the middle
// because each half has its own formula.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValues,
    ::testing::Values(Point{Ease::Linear, 0.3f, 0.3f}, Point{Ease::InQuad, 0.5f, 0.25f},
                      Point{Ease::OutQuad, 0.5f, 0.75f}, Point{Ease::InOutQuad, 0.25f, 0.125f},
                      Point{Ease::InOutQuad, 0.75f, 0.875f}, Point{Ease::InCubic, 0.5f, 0.125f},
                      Point{Ease::OutCubic, 0.5f, 0.875f}, Point{Ease::InOutCubic, 0.5f, 0.5f},
                      Point{Ease::OutSine, 0.5f, 0.70711f}, Point{Ease::InOutSine, 0.5f, 0.5f},
                      Point{Ease::OutExpo, 0.5f, 0.96875f}, Point{Ease::InCirc, 0.6f, 0.2f},
                      Point{Ease::OutBounce, 0.5f, 0.765625f}, Point{Ease::InOutBounce, 0.5f, 0.5f},
                      Point{Ease::InOutElastic, 0.5f, 0.5f}));

TEST(Ease, BackAndElasticOvershootWhereTheOthersStayInRange) {
    float backMin = 1.0f;
    float outBackMax = 0.0f;
    float elasticMax = 0.0f;
    // The ends are left out, as they are exactly 0 and 1. OutBack is InBack turned round, so a dip
    // of 0.1 below 0 in one matches a peak of 0.1 above 1 in the other.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        backMin = std::min(backMin, Evaluate(Ease::InBack, t));
        outBackMax = std::max(outBackMax, Evaluate(Ease::OutBack, t));
        elasticMax = std::max(elasticMax, Evaluate(Ease::OutElastic, t));
        for (Ease e : {Ease::InQuad, Ease::OutQuad, Ease::InOutCubic, Ease::OutSine, Ease::OutBounce}) {
            EXPECT_GE(Evaluate(e, t), 0.0f);
            EXPECT_LE(Evaluate(e, t), 1.0f);
        }
    }
    EXPECT_NEAR(backMin, -0.1f, 0.01f);
    EXPECT_NEAR(outBackMax, 1.1f, 0.01f);
    EXPECT_GT(elasticMax, 1.2f);
}

}  // namespace
}  // namespace engine
