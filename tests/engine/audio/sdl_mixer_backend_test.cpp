/*
 * Runs the same clip and source interfaces against the SDL mixer, using a driver that needs no
 * sound hardware. Each test opens its own backend, installs it globally and takes it down again.
 * Volumes from 0 to 1 are checked as the mixer's channel volumes from 0 to 128, and a voice id of
 * 0 means that nothing was started.
 */
#include "engine/audio/SdlMixerBackend.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "tests/engine/audio/SoundBytes.hpp"

namespace engine {
namespace {

// The real mixer on SDL's dummy driver: it mixes in real time, so these tests look only at
// what holds at once (a started voice plays, volumes reach the channel), never wait for an end.
class SdlMixerTest : public ::testing::Test {
protected:
    // Must run before the device opens. The last argument 0 leaves a driver already chosen in the
    // environment in place.
    static void SetUpTestSuite() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override {
        backend = SdlMixerBackend::Open();
        // A fatal failure here keeps the test body from running with a null backend.
        ASSERT_TRUE(backend) << "the dummy audio driver did not open";
        Audio::SetBackend(backend.get());
    }
    void TearDown() override {
        // Uninstalled before it is destroyed, so the global pointer never refers to a closed
        // backend.
        Audio::SetBackend(nullptr);
        backend.reset();
    }

    std::unique_ptr<SdlMixerBackend> backend;
};

TEST_F(SdlMixerTest, ClipsDecodeIntoTheDeviceFormatAndKeepTheirLength) {
    auto clip = AudioClip::Decode("beep", testing::Wav(22050, 1, 11025));
    ASSERT_TRUE(clip);
    // 11025 frames at 22050 are 0.5 s; the tolerance leaves room for rounding when the samples are
    // converted to 44100.
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
    EXPECT_EQ(clip->frequency(), 44100) << "converted to the device's rate";

    LogCapture log;
    std::vector<std::uint8_t> junk(64, 7);
    EXPECT_FALSE(AudioClip::Decode("junk", junk));
    EXPECT_TRUE(log.Contains("audio clip \"junk\" cannot be decoded"));
}

TEST_F(SdlMixerTest, VoicesReachTheMixerWithTheirVolumeAndMuteKeepsThemGoing) {
    // Five seconds of sound, so the voice cannot run out while the checks below are made.
    auto clip = AudioClip::Decode("hum", testing::Wav(44100, 2, 44100 * 5));
    ASSERT_TRUE(clip);
    const VoiceId id = backend->Play(*clip, {0.5f, false});
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(backend->IsPlaying(id));
    // 0.5 of the full channel volume 128.
    EXPECT_EQ(backend->ChannelVolumeOf(id), 64);
    backend->Change(id, {0.0f, false});
    // Volume 0 must leave the voice running, since muting relies on it.
    EXPECT_TRUE(backend->IsPlaying(id));
    EXPECT_EQ(backend->ChannelVolumeOf(id), 0);
    backend->Change(id, {1.0f, true});  // loop switched on right after the start
    EXPECT_TRUE(backend->IsPlaying(id));
    EXPECT_EQ(backend->ChannelVolumeOf(id), 128);
    backend->Stop(id);
    EXPECT_FALSE(backend->IsPlaying(id));
    // An unknown id reads as not playing, so a caller may ask about a stale one.
    EXPECT_FALSE(backend->IsPlaying(id + 100)) << "an id never handed out";
}

TEST_F(SdlMixerTest, AnAudioSourcePlaysAndStopsOnTheMixer) {
    ManualClock clock;
    World world(clock);
    auto& source = world.CreateGameObject("AudioBg").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Decode("music", testing::Wav(44100, 2, 44100 * 5)));
    source.SetVolume(0.25f);
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.SetMute(true);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    world.Frame(1.0f / 30.0f);
}

TEST_F(SdlMixerTest, EveryChannelBusyRefusesTheNextVoice) {
    auto clip = AudioClip::Decode("long", testing::Wav(44100, 1, 44100 * 10));
    ASSERT_TRUE(clip);
    // Looping voices free no channel on their own, so after kChannels starts all are taken;
    // silence does not make a voice count less. The next Play then returns 0 instead of cutting
    // off an older voice.
    for (int i = 0; i < SdlMixerBackend::kChannels; ++i)
        ASSERT_NE(backend->Play(*clip, {0.0f, true}), 0u) << i;
    EXPECT_EQ(backend->Play(*clip, {0.0f, true}), 0u);
}

}  // namespace
}  // namespace engine
