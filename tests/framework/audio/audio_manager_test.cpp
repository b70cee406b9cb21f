/*
 * Drives the static AudioManager through a fake row table, a fake clip loader and a manual clock,
 * without sound files. playEffect looks up a row, picks a file, loads its clip and occupies one of
 * a fixed set of voices; later updates start delayed sounds, free finished voices and deliver
 * completion callbacks. Tests therefore alternate plays with Frame, and watch the voices rather
 * than listen. The manager's settings are static, so the fixture sets them before init and resets
 * them afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/World.hpp"
#include "framework/audio/AudioManager.hpp"
#include "tests/engine/audio/SoundBytes.hpp"

namespace GameLib::Audio {
namespace {

using Row = AudioManager::Row;

// A map keeps references to its rows valid while others are added, so the manager may hold a row
// it was given, and tests may adjust the one Add returns.
class TableConfig final : public IAudioConfig {
public:
    std::map<std::string, Row, std::less<>> rows;
    const Row& getAudioClipConfig(std::string_view key) override {
        auto it = rows.find(key);
        // A missing key throws instead of returning an empty row; the manager has to turn this
        // into a refused play.
        if (it == rows.end())
            throw std::out_of_range("key not found: " + std::string(key));
        return it->second;
    }
    // Calling it again for a key reuses the row and appends the files to those already there.
    Row& Add(const std::string& key, float volume = 1.0f, std::vector<std::string> files = {"a.wav"}) {
        Row& row = rows[key];
        row.set_Key(key);
        row.set_Volume(volume);
        for (auto& f : files)
            row.Files().push_back(f);
        return row;
    }
};

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Provider, switches, volumes and loader are all in place before init. A test that changes
        // one of them cannot affect the next, since each is set anew here.
        AudioManager::configs = &config;
        AudioManager::enableSound = AudioManager::enableMusic = true;
        AudioManager::soundVolume = AudioManager::musicVolume = 1.0f;
        AudioManager::clipLoader = [this](const std::string& path, engine::GameObject&) {
            // Counts loads per path, so a test can tell a pooled clip from one loaded again.
            ++loads[path];
            // A one-second clip for every file.
            return engine::AudioClip::Decode(path, engine::testing::Wav(8000, 1, 8000));
        };
        AudioManager::init();
    }
    // The provider points into the fixture and the loader captures it, so both are cleared before
    // the fixture goes away; reset comes first, while they are still set.
    void TearDown() override {
        AudioManager::reset();
        AudioManager::configs = nullptr;
        AudioManager::clipLoader = nullptr;
    }
    // One rendered frame: the world (voices keep time), then the manager's update.
    void Frame(double seconds = 1.0 / 30) {
        // Time moves first, so the world and the manager both see the new moment; the manager
        // comes last and judges voices the world has already brought up to date.
        clock.Advance(seconds);
        world.Frame(static_cast<float>(seconds));
        AudioManager::OnUpdate(seconds);
    }
    // Counts voices occupied by a key, whether audible, waiting for a delay or stopped but not yet
    // freed. The tests for a live voice, a clip and a row come before the key is read, since a
    // free voice may lack them.
    int Holding(const std::string& key) const {
        int n = 0;
        for (const auto& ref : AudioManager::voices())
            if (ref && ref->clip() && AudioManager::rowOf(*ref) && AudioManager::rowOf(*ref)->Key() == key)
                ++n;
        return n;
    }
    // Counts voices actually sounding, so a delayed effect is included in Holding but not here.
    int Playing() const {
        int n = 0;
        for (const auto& ref : AudioManager::voices())
            n += ref && ref->isPlaying();
        return n;
    }

    engine::ManualClock clock;
    engine::World world{clock};
    TableConfig config;
    std::map<std::string, int> loads;
};

TEST_F(AudioManagerTest, InitMakesThirtyVoicesAndTheMusicSourceUnderTheSoundRoot) {
    EXPECT_EQ(AudioManager::voices().size(), 30u);
    engine::GameObject* root = world.Find("AudioRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->transform().Find("AudioClips"), nullptr);
    EXPECT_NE(root->transform().Find("AudioBg"), nullptr);
    EXPECT_FLOAT_EQ(AudioManager::music()->volume(), 0.0f);
}

TEST_F(AudioManagerTest, AnIntervalRefusesStartsThatComeTooSoonInRealTime) {
    config.Add("hit").set_Interval(0.5f);
    clock.Advance(1.0);  // a start time of 0 would count as never played
    AudioManager::playEffect("hit");
    // 0.3 s after the first start is below the 0.5 s interval, so this is refused. The next try
    // comes at 0.6 s and succeeds, which shows that a refused play does not restart the interval:
    // measured from it, only 0.3 s would have passed.
    clock.Advance(0.3);
    AudioManager::playEffect("hit");
    EXPECT_EQ(Holding("hit"), 1);
    clock.Advance(0.3);
    AudioManager::playEffect("hit");
    EXPECT_EQ(Holding("hit"), 2);
}

TEST_F(AudioManagerTest, VoiceLimitsAddTheRowsLimitToTheCallers) {
    // The row's limit of 2 and no limit from the caller add up to 2, so the third play is refused.
    // Below, the row sets none and the caller gives 1, so one play gets through.
    config.Add("coin").set_Limit(2);
    for (int i = 0; i < 3; ++i)
        AudioManager::playEffect("coin");
    EXPECT_EQ(Holding("coin"), 2);
    config.Add("arrow");
    for (int i = 0; i < 3; ++i)
        AudioManager::playEffect("arrow", nullptr, 1);
    EXPECT_EQ(Holding("arrow"), 1);
}

TEST_F(AudioManagerTest, WhenEveryVoiceIsInUseFurtherPlaysAreRefusedUntilAnUpdateFreesOne) {
    // Looping sounds never end by themselves, so the 30 plays keep all 30 voices occupied until
    // one is stopped.
    config.Add("loop").set_Loop(true);
    config.Add("other");
    for (int i = 0; i < 30; ++i)
        AudioManager::playEffect("loop");
    AudioManager::playEffect("other");
    EXPECT_EQ(Holding("other"), 0);
    AudioManager::voices()[0]->Stop();
    AudioManager::playEffect("other");
    EXPECT_EQ(Holding("other"), 0) << "a stopped voice is free only after the next update";
    Frame();
    AudioManager::playEffect("other");
    EXPECT_EQ(Holding("other"), 1);
}

TEST_F(AudioManagerTest, ADelayedSoundStartsInTheEighthUpdateAtThirtyFramesPerSecond) {
    // 0.25 s is 7.5 frames at 30 per second: seven updates reach 0.233 s, still too early, and the
    // eighth reaches 0.267 s.
    config.Add("boom").set_Delay(0.25f);
    AudioManager::playEffect("boom");
    for (int update = 1; update <= 7; ++update) {
        Frame();
        EXPECT_EQ(Playing(), 0) << "update " << update;
        EXPECT_EQ(Holding("boom"), 1) << "the voice stays in use while it waits";
    }
    Frame();
    EXPECT_EQ(Playing(), 1);
}

TEST_F(AudioManagerTest, StoppingALoopingSoundWorksAndFreesItsVoiceEvenWhileMuted) {
    config.Add("rain").set_Loop(true);
    AudioManager::playEffect("rain");
    Frame();
    // Muted while the loop is running. The stop must still take hold, or the rain would be heard
    // again once sound is switched back on.
    AudioManager::toggleAudio(false, false);
    AudioManager::stopEffect("rain");
    EXPECT_EQ(Playing(), 0);
    AudioManager::toggleAudio(true, true);
    Frame();
    EXPECT_EQ(Holding("rain"), 0) << "it does not come back when sound returns";
}

TEST_F(AudioManagerTest, MutedEffectsPlayNothingAndSoundOnAfterAMutedStartUsesTheConfiguredVolume) {
    config.Add("buy", 0.5f);
    // Volume 0 must not survive switching sound on: the voice is expected at 0.5, the row's 0.5
    // times a sound volume of 1.
    AudioManager::soundVolume = 0.0f;  // the save said sound off
    AudioManager::toggleAudio(false, false);
    AudioManager::playEffect("buy");
    EXPECT_EQ(Holding("buy"), 0);
    AudioManager::toggleAudio(true, true);
    AudioManager::playEffect("buy");
    ASSERT_EQ(Holding("buy"), 1);
    for (const auto& ref : AudioManager::voices())
        if (ref->clip()) {
            EXPECT_FLOAT_EQ(ref->volume(), 0.5f) << "the row's volume times the sound volume";
            EXPECT_FALSE(ref->mute());
        }
}

TEST_F(AudioManagerTest, AKeyWithoutARowIsRefusedWithAWarningAndNoProviderIsAWiringError) {
    engine::LogCapture log;
    EXPECT_NO_THROW(AudioManager::playEffect("missing"));
    EXPECT_TRUE(log.Contains("missing"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // Unlike a missing row, which is only logged, a missing provider throws, and its message is
    // compared exactly.
    AudioManager::configs = nullptr;
    try {
        AudioManager::playEffect("any");
        FAIL() << "expected the missing provider to be reported";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "声音管理器的配置没有设置好");
    }
}

TEST_F(AudioManagerTest, EachPlayPicksOneOfTheRowsFilesAtRandomAndLoadsEachOnce) {
    config.Add("step", 1.0f, {"a.wav", "b.wav", "c.wav"});
    // A fixed seed makes the picks the same on every run, so the bounds below cannot fail by
    // chance.
    engine::Random::Global().InitState(7);
    std::map<std::string, int> picks;
    for (int i = 0; i < 300; ++i) {
        AudioManager::playEffect("step");
        for (const auto& ref : AudioManager::voices())
            if (ref->clip() && ref->isPlaying()) {
                ++picks[ref->clip()->name()];
                // Stopping the voice keeps it from being counted again in the next round, and the
                // Frame that follows frees it, so the 300 plays never run out of voices.
                ref->Stop();
            }
        Frame();
    }
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& [file, count] : picks) {
        // 300 plays over three files average 100 each; 70 to 130 leaves room for chance but
        // catches a file that is favoured or neglected.
        EXPECT_GT(count, 70) << file;
        EXPECT_LT(count, 130) << file;
        EXPECT_EQ(loads[file], 1) << "clips are pooled";
    }
}

TEST_F(AudioManagerTest, TheCompletionCallbackComesAfterTheClipsLengthEvenWhenStopped) {
    config.Add("fanfare");
    bool done = false;
    AudioManager::playEffect("fanfare", [&] { done = true; });
    AudioManager::stopEffect("fanfare");
    // 29 frames make 0.97 s, short of the one-second clip; three more make 1.07 s. Stopping the
    // sound neither brings the callback forward nor drops it.
    for (int i = 0; i < 29; ++i)
        Frame();
    EXPECT_FALSE(done);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(done);
}

// A caller that waits for the callback must not wait for ever because the clip did not load:
// it then comes at the next frame, whether the loader gave none or failed.
TEST_F(AudioManagerTest, TheCompletionCallbackComesAtTheNextFrameWhenNoClipLoads) {
    config.Add("absent");
    const std::vector<std::pair<const char*, AudioManager::ClipLoader>> loaders = {
        {"gives none", [](const std::string&, engine::GameObject&) { return nullptr; }},
        {"fails",
         [](const std::string& path, engine::GameObject&) -> std::shared_ptr<engine::AudioClip> {
             throw std::runtime_error("no content holds " + path);
         }},
    };
    for (const auto& [what, loader] : loaders) {
        SCOPED_TRACE(what);
        // Replaces the fixture's loader for this round only; both rounds use the same key and must
        // end with its voice free.
        AudioManager::clipLoader = loader;
        int calls = 0;
        try {
            AudioManager::playEffect("absent", [&] { ++calls; });
        } catch (const std::runtime_error&) {
            // A failing loader still reaches the caller; the callback comes all the same.
        }
        EXPECT_EQ(calls, 0) << "never from inside playEffect";
        Frame();
        // The second frame would reveal a callback that is delivered more than once.
        Frame();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Holding("absent"), 0) << "the voice is free again";
    }
}

}  // namespace
}  // namespace GameLib::Audio
