/*
 * Follows a whale through its 30 s cycle: 10 s still, 5 s sinking, 5 s under, 5 s rising, then a
 * call and a rest until the spout blows. SetUp builds the whale with its spout as a child object,
 * and RunTo moves the world on to a moment counted from the start of the test. The checks sit a
 * little before or after each change of phase, not on it.
 */
#include "game/scenery/Whale.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderScene.hpp"
#include "game/data/SoundName.hpp"
#include "tests/game/scenery/SceneryTestSupport.hpp"

namespace GameLogic::Game {
namespace {

using testing::SceneryAudio;

class WhaleTest : public testing::SceneryWorld {
protected:
    void SetUp() override {
        engine::GameObject& body = world_.CreateGameObject("whale");
        body.transform().SetPosition({-40.0f, -2.0f, -60.0f});
        engine::GameObject& spout = world_.CreateGameObject("spout", &body.transform());
        ps_ = &spout.AddComponent<engine::ParticleSystem>();
        // Stopped here so that a playing spout later can only be the whale's doing.
        ps_->Stop(true);  // blown by the whale only
        whale_ = &body.AddComponent<Whale>();
        whale_->ps = ps_;
    }
    // Seconds of frame time from the first frame on.
    void RunTo(float seconds) {
        // The target is absolute: RunTo(15.1f) after RunTo(9.9f) adds 156 frames, not 453. The
        // slack of 1e-4 keeps rounding from adding a frame when the target falls exactly on one.
        while (static_cast<float>(frames_) * kFrame < seconds - 1e-4f) {
            Frames(1);
            ++frames_;
        }
    }
    float Height() const { return whale_->transform().position().y; }

    engine::RenderScene scene_;
    SceneryAudio audio_;
    Whale* whale_ = nullptr;
    engine::ParticleSystem* ps_ = nullptr;
    int frames_ = 0;
};

TEST_F(WhaleTest, LiesStillSinksStaysUnderRisesCallsOnceAndSplashesAtTheEndOfEachCycle) {
    constexpr float kDive = 150 * 0.03f;  // 5 s of frames at 0.03 a frame
    // Slightly more than one step of 0.03, since a phase may begin or end one frame off. Sinking
    // and rising can each miss by one, hence twice this after a cycle and four times after two.
    constexpr float kOneFrame = 0.031f;
    RunTo(9.9f);
    EXPECT_FLOAT_EQ(Height(), -2.0f) << "still for the first 10 s";
    RunTo(15.1f);
    EXPECT_NEAR(Height(), -2.0f - kDive, kOneFrame) << "sank for 5 s";
    EXPECT_TRUE(whale_->playSoundPending());
    RunTo(19.9f);
    EXPECT_NEAR(Height(), -2.0f - kDive, kOneFrame) << "stayed under";
    EXPECT_EQ(SceneryAudio::Plays(GameLogic::Data::SoundName::jingyujiaosheng), 0);
    RunTo(25.1f);
    EXPECT_NEAR(Height(), -2.0f, 2 * kOneFrame) << "rose back";
    RunTo(25.5f);
    EXPECT_EQ(SceneryAudio::Plays(GameLogic::Data::SoundName::jingyujiaosheng), 1) << "called once it was up";
    EXPECT_FALSE(whale_->playSoundPending());
    RunTo(29.9f);
    EXPECT_EQ(SceneryAudio::Plays(GameLogic::Data::SoundName::jingyujiaosheng), 1) << "and only once";
    EXPECT_FALSE(ps_->isPlaying());
    RunTo(30.1f);
    EXPECT_TRUE(ps_->isPlaying()) << "the spout at the end of the cycle";
    EXPECT_LT(whale_->delay(), 0.2f) << "a new cycle";

    RunTo(60.5f);
    EXPECT_EQ(SceneryAudio::Plays(GameLogic::Data::SoundName::jingyujiaosheng), 2) << "one call per cycle";
    EXPECT_NEAR(Height(), -2.0f, 4 * kOneFrame) << "each cycle ends where it began";
}

TEST_F(WhaleTest, DisablingTheWhaleStopsItsCall) {
    RunTo(25.5f);
    // Without a call sounding at this point, the silence checked below would prove nothing.
    ASSERT_EQ(SceneryAudio::Sounding(GameLogic::Data::SoundName::jingyujiaosheng), 1);
    whale_->SetEnabled(false);
    EXPECT_EQ(SceneryAudio::Sounding(GameLogic::Data::SoundName::jingyujiaosheng), 0);
    const float height = Height();
    RunTo(40.0f);
    EXPECT_FLOAT_EQ(Height(), height) << "a disabled whale keeps still";
}

}  // namespace
}  // namespace GameLogic::Game
