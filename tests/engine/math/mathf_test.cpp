/*
 * Pins down the numeric conventions of Mathf where common alternatives would differ: ties in
 * rounding, the sign of zero, clamped parameters, angle wrap-around and results for degenerate
 * input. Tests with many inputs walk a local table and stream the input into the failure message;
 * the others state single expectations. The damping tests instead run a loop of fixed time steps,
 * feeding value and velocity back into the next call. The tests share no state, so they can run in
 * any order.
 */
#include "engine/math/Mathf.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Mathf, RoundingGoesHalfToEven) {
    struct Case {
        float value;
        int rounded;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Rounding halves away from
    // zero, as std::round does, would give 3 for the first.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
                          {1.5f, 2}, {2.4f, 2}, {2.6f, 3},   {-0.4f, 0},  {-0.6f, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        // Compares by value, so a result of -0.0f for -0.4f still equals the expected 0.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
    }
    // Floor goes towards negative infinity: -0.5 gives -1, where a plain cast to int would
    // truncate to 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
}

TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // -0.0f compares equal to zero, so a test on the value gives 1, while copying the sign bit
    // would give -1.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(Mathf, ClampAndLerpFamilyClampTheirParameter) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // A reversed range is valid: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    // A degenerate range gives 0 rather than NaN.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The cubic t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625, scaled by the range of 10. At
    // 0.5 it meets the straight line, so only this case tells it from Lerp.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // Covers a partial step, a step longer than the gap, a descending move, a start already on the
    // target and a step that lands exactly.
    const Case cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f}, {0.0f, 10.0f, 20.0f, 10.0f}, {10.0f, 0.0f, 3.0f, 7.0f},
        {5.0f, 5.0f, 1.0f, 5.0f},  {0.0f, 10.0f, 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target << " by " << c.maxDelta;
    }
}

TEST(Mathf, AnglesWrapAcrossZero) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // Both half turns give +180, so the result lies above -180 and up to and including 180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, -180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(720.0f, 45.0f), 45.0f);
    // LerpAngle keeps the continuous value rather than wrapping it.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The remaining arc is 20 degrees, less than the step of 30, so the target comes back as
    // given: 10, not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The result stays in [0, length) for negative input too; std::fmod would give -1 here.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 3.0f), 1.5f);
    // The wave has period 6: it climbs to 3 and falls again, so 4 gives 3 - 1 = 2, and 7 is one
    // past a full period and gives 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7.0f, 3.0f), 1.0f);
}

TEST(Mathf, SmoothDampSettlesOnTargetWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int step = 0; step < 120; ++step) {
        // velocity is both read and written, so the same variable must be passed on each step. 120
        // steps of 1/30 s make 4 s, over 13 smoothing times, which is ample to settle.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 30.0f);
        ASSERT_GE(value, previous) << "step " << step;
        ASSERT_LE(value, 10.0f) << "step " << step;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    const float dt = 1.0f / 30.0f;
    for (int step = 0; step < 30; ++step) {
        const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, dt);
        // At speed 2 a step may cover at most 2/30, about 0.067; the extra 1% absorbs float
        // rounding. After 30 steps the value is still about 98 short of the target, so the cap
        // matters throughout.
        ASSERT_LE(next - value, 2.0f * dt * 1.01f) << "step " << step;
        value = next;
    }
}

TEST(Mathf, ApproximatelyIsRelativeToMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // Floats near 1e6 are 0.0625 apart, so 0.5 is eight steps away yet only 5e-7 in relative
    // terms.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Around zero a relative tolerance shrinks to almost nothing; the optional third argument in
    // the next check widens it.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-6f, 1e-5f));
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int next;
    };
    // Zero and negative values give 0, and so does (1 << 30) + 1, because the next power, 2^31,
    // does not fit in a 32-bit int.
    const Case cases[] = {{0, false, 0},
                          {1, true, 1},
                          {2, true, 2},
                          {3, false, 4},
                          {64, true, 64},
                          {65, false, 128},
                          {-4, false, 0},
                          {1 << 30, true, 1 << 30},
                          {(1 << 30) + 1, false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    }
}

TEST(Mathf, ConstantsAndTranscendentals) {
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // The arguments are y, then x: (1, -1) lies in the second quadrant. Swapped, they would give
    // -45.
    EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, -1.0f) * Mathf::Rad2Deg, 135.0f);
    // The value comes first and the base second; swapped, the result would be 1/3.
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
}

}  // namespace
}  // namespace engine
