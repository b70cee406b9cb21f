#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"
#include "framework/audio/IAudioConfig.hpp"

namespace GameLib::Audio {

// Plays the game's sound effects by key on a fixed set of voices made at start-up, within
// each key's volume, start delay, minimum interval and voice limit. Main thread only.
class AudioManager final {
public:
    using Row = GameLib::Data::AudioClipConfig;
    // Loads a sound file for an owner that keeps its content alive (the bundle loader's Load).
    using ClipLoader =
        std::function<std::shared_ptr<engine::AudioClip>(const std::string& path, engine::GameObject& owner)>;

    AudioManager() = delete;

    static inline IAudioConfig* configs = nullptr;
    static inline bool enableSound = true;
    static inline bool enableMusic = true;
    static inline float soundVolume = 1.0f;
    static inline float musicVolume = 1.0f;
    // Installed by the start-up; tests give their own.
    static inline ClipLoader clipLoader;

    static void init();
    static void reset();
    static void OnUpdate(double deltaTime);
    // `onComplete` comes after the clip's length in game time, even when the sound was stopped,
    // and at the next routine step when no clip loads (also when the loader's failure is thrown
    // on to the caller). Plays that are refused (sound off, interval, voice limit) never call it.
    static void playEffect(std::string_view key, std::function<void()> onComplete = nullptr, int limit = 0);
    static void stopEffect(std::string_view key);
    static void toggleAudio(bool enableBgMusic, bool enableEffectSound);
    static void updateMusicVolume();
    static void updateSoundVolume();
    static void playBg(std::string_view key);
    // Fails with "声音管理器的配置没有设置好" when no provider is installed.
    static const Row& GetAudioClipConfig(std::string_view key);
    static std::shared_ptr<engine::AudioClip> getAudioClip(const Row& acc);

    // For tests and the game's readers.
    static bool initialized() { return _init; }
    static const std::vector<engine::Ref<engine::AudioSource>>& voices() { return clips; }
    static engine::AudioSource* music() { return bgMusic.Get(); }
    static const Row* rowOf(const engine::AudioSource& voice);

private:
    static void removeReference(const std::shared_ptr<engine::AudioClip>& clip);
    static void addReference(const std::shared_ptr<engine::AudioClip>& clip);

    static inline std::vector<engine::Ref<engine::AudioSource>> clips;
    static inline engine::Ref<engine::AudioSource> bgMusic;
    static inline std::map<const Row*, float> recentlyPlayedClips;
    static inline std::map<const Row*, float> delayedClips;
    static inline std::map<const engine::AudioSource*, const Row*> audioSourceToConfig;
    static inline std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> audioClipPool;
    static inline std::map<const engine::AudioClip*, int> audioClipReferences;
    static inline bool _init = false;
    static inline engine::Ref<engine::GameObject> root;
};

}  // namespace GameLib::Audio
