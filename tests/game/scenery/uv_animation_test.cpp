/*
 * Plays a sprite sheet on a quad and checks the frame index, the texture offset and the running
 * state after a given number of 1/30 s frames. Sheet builds the quad with a shared material and
 * sets the component's fields before the first frame, when an auto-starting sheet begins. The
 * renderer then shows a material of its own, so ShownOffset looks through the renderer and not at
 * shared_. The parameterized suite runs one overshoot of the end through each play type.
 */
#include "game/scenery/UVAnimation.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/RenderScene.hpp"
#include "tests/game/scenery/SceneryTestSupport.hpp"

namespace GameLogic::Game {
namespace {

class UVAnimationTest : public testing::SceneryWorld {
protected:
    // An explosion sheet of 4 x 4 frames on a quad, with the defaults otherwise.
    UVAnimation& Sheet(int playType = UVAnimation::kPlayOnce) {
        engine::GameObject& boom = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad, "boom");
        // A second call to Sheet points this at the newer quad, so ShownOffset must be read for
        // one sheet before the next is made.
        renderer_ = boom.GetComponent<engine::MeshRenderer>();
        renderer_->SetSharedMaterial(shared_);
        UVAnimation& sheet = boom.AddComponent<UVAnimation>();
        sheet.sizeX = 4;
        sheet.sizeY = 4;
        sheet.playType = playType;
        return sheet;
    }
    engine::Vector2 ShownOffset() const { return renderer_->sharedMaterial()->mainTextureOffset(); }

    engine::RenderScene scene_;
    std::shared_ptr<engine::Material> shared_ = std::make_shared<engine::Material>();
    engine::MeshRenderer* renderer_ = nullptr;
};

TEST_F(UVAnimationTest, AFourByFourSheetPlayedOnceLastsNearlyHalfASecondAndEndsBottomRight) {
    UVAnimation& sheet = Sheet();
    Frames(1);  // starts itself (isAutoStart) and shows its first step
    EXPECT_TRUE(sheet.isRun);
    // 16 frames of 0.03 s each.
    EXPECT_FLOAT_EQ(sheet.totalTime, 0.48f);
    EXPECT_EQ(renderer_->sharedMaterial()->mainTextureScale(), engine::Vector2(0.25f, 0.25f));
    EXPECT_NE(renderer_->sharedMaterial(), shared_) << "the sheet animates the renderer's own copy";
    EXPECT_EQ(shared_->mainTextureOffset(), engine::Vector2(0.0f, 0.0f));

    // Left to right, top row first: 5 frames in (1/6 s of 0.48 s) is frame 5, row 2, column 2.
    Frames(4);
    EXPECT_EQ(sheet.spriteIndex, 5);
    // The texture's v axis runs upward, so the second row from the top starts at 1 - 2/4 = 0.5,
    // and the second column at 1/4.
    EXPECT_EQ(ShownOffset(), engine::Vector2(0.25f, 0.5f));
    Frames(9);  // 14 frames: 0.467 s
    EXPECT_TRUE(sheet.isRun);
    // 0.467 / 0.03 is 15.6, cut down to 15, the last frame.
    EXPECT_EQ(sheet.spriteIndex, 15);
    Frames(1);  // 0.5 s: past the end
    EXPECT_FALSE(sheet.isRun);
    EXPECT_EQ(sheet.spriteIndex, 15);
    EXPECT_EQ(ShownOffset(), engine::Vector2(0.75f, 0.0f));
    Frames(10);
    EXPECT_EQ(ShownOffset(), engine::Vector2(0.75f, 0.0f)) << "stopped, it keeps its last frame";

    sheet.play();
    EXPECT_TRUE(sheet.isRun);
    // Checked without a frame in between: play itself has to write the first offset.
    EXPECT_EQ(ShownOffset(), engine::Vector2(0.0f, 0.75f)) << "play starts from the top-left frame";
}

// One play type with the state expected after the sheet has run past its end.
struct PastTheEnd {
    const char* name;
    int playType;
    bool running;
    bool reversal;
    int frame;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const PastTheEnd& c, std::ostream* os) {
    *os << c.name;
}

class UVAnimationEndTest : public UVAnimationTest, public ::testing::WithParamInterface<PastTheEnd> {};

TEST_P(UVAnimationEndTest, PastTheEndTheSheetStopsStartsOverOrTurnsRound) {
    const PastTheEnd& expected = GetParam();
    UVAnimation& sheet = Sheet(expected.playType);
    // The overshoot of 0.053 s is 1.8 frames of 0.03 s. A loop therefore shows frame 1, a sheet
    // turned round counts back from 15 to 14, and one played once stays at 15.
    Frames(16);  // 0.533 s, 0.053 s into a second pass
    EXPECT_EQ(sheet.isRun, expected.running);
    EXPECT_EQ(sheet.reversal, expected.reversal);
    EXPECT_EQ(sheet.spriteIndex, expected.frame);
}

// The last argument turns each name into a test name suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    PlayTypes, UVAnimationEndTest,
    ::testing::Values(PastTheEnd{"Once", UVAnimation::kPlayOnce, false, false, 15},
                      PastTheEnd{"Loop", UVAnimation::kPlayLoop, true, false, 1},
                      PastTheEnd{"BackAndForth", UVAnimation::kPlayPingPong, true, true, 14}),
    [](const ::testing::TestParamInfo<PastTheEnd>& param) { return std::string(param.param.name); });

TEST_F(UVAnimationTest, ASheetWithoutRowsColumnsOrDurationShowsOneFrameInsteadOfDividingByZero) {
    UVAnimation& empty = Sheet();
    empty.sizeX = 0;
    empty.sizeY = 0;
    Frames(3);
    EXPECT_FALSE(empty.isRun);
    EXPECT_EQ(empty.spriteIndex, 0);
    EXPECT_EQ(ShownOffset(), engine::Vector2(0.0f, 0.0f));
    // Looping is chosen on purpose: a pass of no length could never be waited out, so even a loop
    // has to stop, here on the last frame.
    UVAnimation& instant = Sheet(UVAnimation::kPlayLoop);
    instant.frameInterval = 0.0f;
    Frames(3);
    EXPECT_FALSE(instant.isRun);
    EXPECT_EQ(instant.spriteIndex, 15);
}

TEST_F(UVAnimationTest, WithoutAutoStartASheetWaitsForPlay) {
    UVAnimation& sheet = Sheet();
    sheet.isAutoStart = false;
    Frames(5);
    EXPECT_FALSE(sheet.isRun);
    EXPECT_EQ(sheet.spriteIndex, 0);
    ASSERT_NE(sheet.material(), nullptr) << "it took the renderer's material when it woke";
    sheet.play();
    Frames(3);
    EXPECT_TRUE(sheet.isRun);
    // Only time since play counts: 0.1 s / 0.03 s gives frame 3, while counting the five idle
    // frames too would give 8.
    EXPECT_EQ(sheet.spriteIndex, 3);
}

}  // namespace
}  // namespace GameLogic::Game
