/*
 * Feeds the pacer made-up clock times in seconds and checks the wait it returns, which is measured
 * to the next point of a fixed grid.
 */
#include <gtest/gtest.h>

#include "engine/host/FramePacer.hpp"

namespace engine {
namespace {

TEST(FramePacerTest, FramesKeepToAFixedGridSoShortAndLongFramesEvenOut) {
    FramePacer pacer(10);  // 0.1 s a frame
    pacer.Start(0.0);
    EXPECT_NEAR(pacer.WaitAfterFrame(0.03), 0.07, 1e-9);  // frame 2 starts at 0.1
    EXPECT_NEAR(pacer.WaitAfterFrame(0.18), 0.02, 1e-9);  // frame 3 at 0.2
    EXPECT_NEAR(pacer.WaitAfterFrame(0.31), 0.0, 1e-9);   // late for 0.3: no wait...
    EXPECT_NEAR(pacer.WaitAfterFrame(0.35), 0.05, 1e-9);  // ...and the grid holds: frame 5 at 0.4
}

TEST(FramePacerTest, AfterAStallTheGridRestartsInsteadOfRushingToCatchUp) {
    FramePacer pacer(10);
    pacer.Start(0.0);
    EXPECT_EQ(pacer.WaitAfterFrame(2.0), 0.0);
    // The grid now starts at 2.0, so the next point is 2.1 and 2.1 - 2.02 leaves 0.08.
    EXPECT_NEAR(pacer.WaitAfterFrame(2.02), 0.08, 1e-9) << "the next frame is a whole period after the stall";
}

TEST(FramePacerTest, NoRateMeansNoWaitingAndANewRateStartsANewGrid) {
    FramePacer pacer(0);
    pacer.Start(0.0);
    EXPECT_EQ(pacer.WaitAfterFrame(0.001), 0.0);
    pacer.SetFrameRate(-5);
    EXPECT_EQ(pacer.frameRate(), 0);
    pacer.SetFrameRate(20);
    EXPECT_EQ(pacer.WaitAfterFrame(1.0), 0.0);
    // At 20 frames a second the period is 0.05; the call at 1.0 set the grid, so 1.05 - 1.01 =
    // 0.04.
    EXPECT_NEAR(pacer.WaitAfterFrame(1.01), 0.04, 1e-9);
}

}  // namespace
}  // namespace engine
