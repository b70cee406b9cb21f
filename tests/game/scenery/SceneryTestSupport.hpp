#pragma once

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "framework/audio/AudioManager.hpp"
#include "tests/engine/audio/SoundBytes.hpp"

namespace GameLogic::Game::testing {

// A sound table of every key the scenery plays, with long clips so that a voice keeps the clip
// of each play: without the manager's update nothing frees a voice, so the voices holding a
// key count the plays of that key.
class SceneryAudio final : public GameLib::Audio::IAudioConfig {
public:
    using Row = GameLib::Audio::AudioManager::Row;

    SceneryAudio() {
        for (const char* key : {"jingyujiaosheng", "haiou", "hailangsheng"}) {
            Row& row = rows_[key];
            row.set_Key(key);
            row.set_Volume(1.0f);
            row.Files().push_back(std::string("assets/gamelogic/res/audio/scenery/") + key + ".wav");
        }
        using GameLib::Audio::AudioManager;
        AudioManager::configs = this;
        AudioManager::enableSound = true;
        AudioManager::soundVolume = 1.0f;
        AudioManager::clipLoader = [](const std::string& path, engine::GameObject&) {
            return engine::AudioClip::Decode(path, engine::testing::Wav(8000, 1, 8000 * 60));
        };
        AudioManager::init();
    }
    ~SceneryAudio() override {
        using GameLib::Audio::AudioManager;
        AudioManager::reset();
        AudioManager::configs = nullptr;
        AudioManager::clipLoader = nullptr;
    }
    SceneryAudio(const SceneryAudio&) = delete;
    SceneryAudio& operator=(const SceneryAudio&) = delete;

    const Row& getAudioClipConfig(std::string_view key) override {
        auto it = rows_.find(key);
        if (it == rows_.end())
            throw std::out_of_range("key not found: " + std::string(key));
        return it->second;
    }

    // Plays of the key so far.
    static int Plays(std::string_view key) { return Voices(key, false); }
    // Plays of the key still sounding (not stopped).
    static int Sounding(std::string_view key) { return Voices(key, true); }

private:
    static int Voices(std::string_view key, bool soundingOnly) {
        using GameLib::Audio::AudioManager;
        int n = 0;
        for (const auto& ref : AudioManager::voices()) {
            const engine::AudioSource* voice = ref.Get();
            if (!voice || !voice->clip() || (soundingOnly && !voice->isPlaying()))
                continue;
            const Row* row = AudioManager::rowOf(*voice);
            n += row && row->Key() == key ? 1 : 0;
        }
        return n;
    }

    std::map<std::string, Row, std::less<>> rows_;
};

// A world stepped at the game's 30 frames a second.
class SceneryWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    // Steps whole frames; the clock moves with them so real time agrees.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(kFrame);
            world_.Frame(kFrame);
        }
    }

    engine::ManualClock clock_;
    engine::World world_{clock_};
};

}  // namespace GameLogic::Game::testing
