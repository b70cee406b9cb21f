/*
 * Steps a small world frame by frame and checks how a gull flies, restarts past the edges and
 * cries. Gull places a bird where a test needs it, and the inherited Frames then drives its
 * component. A frame is 1/30 s, so flight is judged in steps of 0.1 units and the cries in counts
 * of frames.
 */
#include "game/scenery/Seagull.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "framework/audio/AudioManager.hpp"
#include "game/data/SoundName.hpp"
#include "tests/game/scenery/SceneryTestSupport.hpp"

namespace GameLogic::Game {
namespace {

using testing::SceneryAudio;

class SeagullTest : public testing::SceneryWorld {
protected:
    Seagull& Gull(engine::Vector3 at) {
        engine::GameObject& bird = world_.CreateGameObject("seagull");
        bird.transform().SetPosition(at);
        return bird.AddComponent<Seagull>();
    }
    // Ten additions of 0.1f pick up rounding error, so positions are compared within 1e-4, a
    // thousandth of one step.
    static void Near(engine::Vector3 actual, engine::Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    SceneryAudio audio_;
};

TEST_F(SeagullTest, FliesLeftFacingWhereItGoesAtItsSpeedPerFrame) {
    Seagull& gull = Gull({0.0f, 20.0f, -10.0f});
    Frames(10);
    Near(gull.transform().position(), {-1.0f, 20.0f, -10.0f});
    Near(gull.transform().forward(), engine::Vector3::left);
    Near(gull.v3, gull.transform().position());
}

// Past ±100 a crossing restarts from a side drawn from the game's random source: above 0.5 it
// comes in from the left going right, otherwise from the right going left.
TEST_F(SeagullTest, PastAHundredItRestartsFromARandomSide) {
    bool sawLeft = false, sawRight = false;
    for (std::uint32_t seed = 1; seed < 64 && !(sawLeft && sawRight); ++seed) {
        // A new gull flies left, so moving first would take 100.05 to 99.95 and hide the crossing;
        // the expected restart needs the range check to come before the step.
        for (const float beyond : {100.05f, -100.05f}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", x " + std::to_string(beyond));
            Seagull& gull = Gull({beyond, 15.0f, 5.0f});
            // Seeded once the gull exists and right before the frame, so the gull's draw matches
            // the one predicted by a second generator with the same seed.
            engine::Random::Global().InitState(seed);
            engine::Random expected(seed);
            const bool fromLeft = expected.value() > 0.5f;
            Frames(1);
            if (fromLeft) {
                // The restart puts it at -99 and the same frame still moves it 0.1, which gives
                // -98.9.
                Near(gull.transform().position(), {-99.0f + 0.1f, 15.0f, 5.0f});
                Near(gull.dir, engine::Vector3::right);
            } else {
                Near(gull.transform().position(), {99.0f - 0.1f, 15.0f, 5.0f});
                Near(gull.dir, engine::Vector3::left);
            }
            Frames(1);  // the jump itself faced the way back; from here on it faces its flight
            Near(gull.transform().forward(), gull.dir);
            (fromLeft ? sawLeft : sawRight) = true;
            world_.DestroyImmediate(gull.gameObject());
        }
    }
    EXPECT_TRUE(sawLeft && sawRight) << "both sides drawn";
}

TEST_F(SeagullTest, CriesWhenShownThenEveryThirtySecondsAndFallsSilentWhenHidden) {
    Seagull& gull = Gull({0.0f, 20.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(SceneryAudio::Plays(GameLogic::Data::SoundName::haiou), 1)
        << "one voice at most for a gull's cry";
    // Let the voice go, as the sound manager does once a clip ends.
    GameLib::Audio::AudioManager::stopEffect(GameLogic::Data::SoundName::haiou);
    GameLib::Audio::AudioManager::OnUpdate(kFrame);
    ASSERT_EQ(SceneryAudio::Plays(GameLogic::Data::SoundName::haiou), 0);
    // With the first frame this makes 871 frames, or 29.03 s, just short of the next cry.
    Frames(29 * 30);
    EXPECT_EQ(SceneryAudio::Plays(GameLogic::Data::SoundName::haiou), 0);
    Frames(31);
    EXPECT_EQ(SceneryAudio::Plays(GameLogic::Data::SoundName::haiou), 1) << "30 s after the last cry";
    gull.gameObject().SetActive(false);
    EXPECT_EQ(SceneryAudio::Sounding(GameLogic::Data::SoundName::haiou), 0);
    GameLib::Audio::AudioManager::OnUpdate(kFrame);
    // No frame runs between this and the check, so the cry has to start on activation itself.
    gull.gameObject().SetActive(true);
    EXPECT_EQ(SceneryAudio::Sounding(GameLogic::Data::SoundName::haiou), 1) << "shown again, it cries";
}

}  // namespace
}  // namespace GameLogic::Game
