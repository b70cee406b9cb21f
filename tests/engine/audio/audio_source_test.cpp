/*
 * Drives an audio source through play, stop, loop, mute and clip changes against a backend that
 * makes no sound. Time passes only when a test steps frames, so the end of a voice can be checked
 * to the exact frame. The backend is installed globally and both decodes clips and owns voices,
 * which is why it must be set before a clip is made and why clips do not carry over to another
 * backend.
 */
#include "engine/audio/AudioSource.hpp"

#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "tests/engine/audio/SoundBytes.hpp"

namespace engine {
namespace {

constexpr float kDelta = 1.0f / 30.0f;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::SetBackend(&backend); }
    // The global pointer refers to a member of this fixture, so it is cleared before the member is
    // destroyed.
    void TearDown() override { Audio::SetBackend(nullptr); }

    // Steps the clock and the world by the same amount, keeping both notions of time in line.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(kDelta);
            world.Frame(kDelta);
        }
    }
    // A clip of `seconds` at 8 kHz.
    std::shared_ptr<AudioClip> Clip(float seconds, std::string name = "clip") {
        // The length becomes whole frames: 0.5 s gives 4000 of them.
        return AudioClip::Decode(std::move(name), testing::Wav(8000, 1, static_cast<int>(seconds * 8000)));
    }

    NullAudioBackend backend;
    ManualClock clock;
    // Members are built in this order and destroyed in reverse: the world needs the clock, the
    // object needs the world, and the voice is a reference to a component on that object.
    World world{clock};
    GameObject& object = world.CreateGameObject("AudioClips");
    AudioSource& voice = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, ClipsDecodeFromBytesWithTheirLength) {
    auto clip = Clip(0.5f, "sound/buy.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "sound/buy.wav");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);

    // Capturing starts before the failing decode, since the message is logged during that call.
    LogCapture log;
    const std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
    EXPECT_FALSE(AudioClip::Decode("sound/broken.ogg", junk));
    EXPECT_TRUE(log.Contains("audio clip \"sound/broken.ogg\" cannot be decoded: not a WAV or Ogg file"));
}

TEST_F(AudioSourceTest, AVoicePlaysForItsClipsLengthInFrameTime) {
    voice.SetClip(Clip(0.5f));
    voice.Play();
    EXPECT_TRUE(voice.isPlaying());
    // 14 frames are 0.467 s, just short of the clip's 0.5 s.
    Frames(14);
    EXPECT_TRUE(voice.isPlaying());
    Frames(1);  // 15 frames of 1/30 s
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(backend.playingCount(), 0u);
}

TEST_F(AudioSourceTest, SoundKeepsRealTimeWhenTheGameIsSlowedOrPaused) {
    // At time scale 0 game time stands still, yet the 0.1 s clip still ends after three frames of
    // real time.
    world.time().SetTimeScale(0.0f);
    voice.SetClip(Clip(0.1f));
    voice.Play();
    Frames(3);
    EXPECT_FALSE(voice.isPlaying());
}

TEST_F(AudioSourceTest, ALoopingVoicePlaysUntilStoppedAndPlayRestartsIt) {
    voice.SetClip(Clip(0.1f));
    voice.SetLoop(true);
    voice.Play();
    Frames(100);
    EXPECT_TRUE(voice.isPlaying());
    voice.Stop();
    EXPECT_FALSE(voice.isPlaying());

    voice.SetLoop(false);
    voice.Play();
    // Two of the clip's three frames pass before the restart. Without a restart the voice would
    // end one frame later; with it, it is still playing after two more and ends on the third.
    Frames(2);
    voice.Play();
    EXPECT_EQ(backend.playingCount(), 1u) << "Play again restarts the voice, it does not add one";
    Frames(2);
    EXPECT_TRUE(voice.isPlaying());
    Frames(1);
    EXPECT_FALSE(voice.isPlaying());
}

TEST_F(AudioSourceTest, LoopSetRightAfterPlayTakesEffect) {
    voice.SetClip(Clip(0.1f));
    voice.Play();
    voice.SetLoop(true);
    // Ten frames are more than three times the clip's length, so only a loop flag passed on to the
    // running voice keeps it going.
    Frames(10);
    EXPECT_TRUE(voice.isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesWithoutLosingTheVolumeAndAMutedLoopStillStops) {
    voice.SetClip(Clip(1.0f));
    voice.SetVolume(0.6f);
    voice.SetLoop(true);
    voice.Play();
    voice.SetMute(true);
    EXPECT_FLOAT_EQ(voice.volume(), 0.6f);
    EXPECT_TRUE(voice.isPlaying()) << "a muted voice goes on silently";
    // Voice 1 is the first one this backend handed out. The backend gets volume 0 while the source
    // keeps 0.6 for unmuting.
    EXPECT_FLOAT_EQ(backend.SettingsOf(1).volume, 0.0f);
    voice.SetMute(false);
    EXPECT_FLOAT_EQ(backend.SettingsOf(1).volume, 0.6f);

    voice.SetMute(true);
    voice.Stop();
    EXPECT_FALSE(voice.isPlaying());
    voice.SetMute(false);
    Frames(1);
    EXPECT_FALSE(voice.isPlaying()) << "unmuting does not bring a stopped voice back";

    // Values outside 0 to 1 are clamped, not refused.
    voice.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(voice.volume(), 1.0f);
    voice.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(voice.volume(), 0.0f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsVoice) {
    voice.SetClip(Clip(1.0f));
    voice.Play();
    voice.SetEnabled(false);
    EXPECT_EQ(backend.playingCount(), 0u);
    LogCapture log;
    // Play on a disabled source starts nothing and logs the reason instead of throwing.
    voice.Play();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_TRUE(log.Contains("cannot play a disabled audio source"));
    voice.SetEnabled(true);
    voice.Play();
    world.Destroy(object);
    // The voice is checked after one more frame, not directly after Destroy.
    Frames(1);
    EXPECT_EQ(backend.playingCount(), 0u);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOneAndNoClipPlaysNothing) {
    voice.Play();
    EXPECT_FALSE(voice.isPlaying());
    voice.SetClip(Clip(1.0f));
    voice.Play();
    // A clip of equal length still ends the running voice; the new one waits for its own Play.
    voice.SetClip(Clip(1.0f));
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(backend.playingCount(), 0u);
}

TEST_F(AudioSourceTest, ClipsAndVoicesBelongToTheBackendThatMadeThem) {
    voice.SetClip(Clip(1.0f));
    voice.Play();
    NullAudioBackend other;
    Audio::SetBackend(&other);
    EXPECT_FALSE(voice.isPlaying()) << "a voice of the previous backend reads as ended";
    LogCapture log;
    // The source still holds the clip decoded by the first backend, which the new one cannot play,
    // so the call is refused with a log line.
    voice.Play();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_TRUE(log.Contains("was decoded by another audio backend"));
    voice.SetClip(Clip(1.0f));
    voice.Play();
    EXPECT_TRUE(voice.isPlaying());
    // Puts the fixture's backend back before the local one goes out of scope, so the global
    // pointer does not outlive its target.
    Audio::SetBackend(&backend);
}

TEST(AudioFallback, WithoutABackendTheNullOneServes) {
    Audio::SetBackend(nullptr);
    // Clearing the backend does not leave the accessor empty: a built-in null backend answers, and
    // it can decode clips too.
    EXPECT_EQ(Audio::backend().name(), "null");
    EXPECT_TRUE(AudioClip::Decode("x", testing::Wav(8000, 1, 80)));
}

}  // namespace
}  // namespace engine
