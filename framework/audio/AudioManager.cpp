/*
 * Plays sound effects on a fixed pool of voices and music on one separate voice, with all state
 * static. A voice is free while it holds no clip: playEffect claims one, ties it to its config row
 * and starts it or leaves it waiting, and OnUpdate later starts waiting voices and frees finished
 * ones. init must run first, since playing, stopping and updating do nothing before it. reset
 * takes the audio objects down so that init can build them again.
 */
#include "framework/audio/AudioManager.hpp"

#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/StaticResets.hpp"
#include "engine/core/World.hpp"
#include "framework/device/ScalabilityMgr.hpp"
#include "framework/thread/Task.hpp"

namespace GameLib::Audio {
namespace {

// Both parameters are taken by value, so the routine keeps its own copies after the caller has
// returned.
engine::Routine waitSeconds(float time, std::function<void()> OnComplete) {
    co_await engine::WaitForSeconds(time);
    OnComplete();
}

}  // namespace

void AudioManager::init() {
    if (_init)
        return;
    engine::World& world = engine::World::Current();
    // A root still in the world goes first, so that Find has a single AudioRoot to meet.
    if (engine::GameObject* old = world.Find("AudioRoot"))
        world.DestroyImmediate(*old);
    // Either sign of a weak device gives 10 voices, otherwise 30. This is also the ceiling on
    // effects at one time, because playEffect drops a sound when no voice is free.
    const int voiceCount =
        GameLib::ScalabilityMgr::IsLowCPU() || GameLib::ScalabilityMgr::IsLowMem() ? 10 : 30;

    engine::GameObject& voicesObject = world.CreateGameObject("AudioClips");
    clips.clear();
    for (int i = 0; i < voiceCount; ++i)
        clips.emplace_back(&voicesObject.AddComponent<engine::AudioSource>());
    engine::GameObject& musicObject = world.CreateGameObject("AudioBg");
    engine::AudioSource& music = musicObject.AddComponent<engine::AudioSource>();
    // Silent until playBg sets the volume from the music volume and the row.
    music.SetVolume(0.0f);
    bgMusic = &music;

    engine::GameObject& rootObject = world.CreateGameObject("AudioRoot");
    // Both objects hang under the one root, the only object that reset looks up and destroys.
    voicesObject.transform().SetParent(&rootObject.transform());
    voicesObject.transform().SetLocalPosition(engine::Vector3::zero);
    musicObject.transform().SetParent(&rootObject.transform());
    musicObject.transform().SetLocalPosition(engine::Vector3::zero);
    root = &rootObject;

    // reset leaves these maps alone, so they are emptied here. Several are keyed by plain
    // addresses, which mean nothing once the old voices are gone.
    recentlyPlayedClips.clear();
    delayedClips.clear();
    audioSourceToConfig.clear();
    audioClipPool.clear();
    audioClipReferences.clear();
    _init = true;
}

// May run when no world exists any more; then only the flag falls.
void AudioManager::reset() {
    _init = false;
    if (engine::World::HasCurrent())
        if (engine::GameObject* old = engine::World::Current().Find("AudioRoot"))
            engine::Destroy(*old);
}

// Two failures leave here: logic_error when no provider is set, and the provider's out_of_range
// for an unknown key. playEffect and playBg catch only the second, so a missing provider reaches
// their callers.
const AudioManager::Row& AudioManager::GetAudioClipConfig(std::string_view key) {
    if (!configs)
        throw std::logic_error("声音管理器的配置没有设置好");
    return configs->getAudioClipConfig(key);
}

const AudioManager::Row* AudioManager::rowOf(const engine::AudioSource& voice) {
    auto it = audioSourceToConfig.find(&voice);
    return it == audioSourceToConfig.end() ? nullptr : it->second;
}

void AudioManager::playEffect(std::string_view key, std::function<void()> onComplete, int limit) {
    if (!_init || !enableSound)
        return;
    const Row* found = nullptr;
    try {
        found = &GetAudioClipConfig(key);
    } catch (const std::out_of_range&) {
        // The game's callers expect a missing sound to be silent, not to end their step.
        engine::Log::Warning("no sound is configured for the key \"" + std::string(key) +
                             "\"; nothing played");
        return;
    }
    const Row& row = *found;

    // The caller's limit is added to the row's: 1 and 2 allow three voices, and a fourth play is
    // refused. A sum of 0 or less means no limit. Voices still waiting for their delay count too,
    // as they already hold a clip.
    const int total = limit + row.Limit();
    if (total >= 1) {
        int holding = 0;
        for (const auto& ref : clips) {
            engine::AudioSource* voice = ref.Get();
            if (voice && voice->clip() && rowOf(*voice) == &row && ++holding >= total)
                return;
        }
    }
    engine::AudioSource* voice = nullptr;
    for (const auto& ref : clips) {
        engine::AudioSource* candidate = ref.Get();
        // Tests for a clip, not for silence: a voice waiting for its delay is not playing yet but
        // is taken.
        if (candidate && !candidate->clip()) {
            voice = candidate;
            break;
        }
    }
    if (!voice)
        return;

    // Measured in real time from the last accepted play. With an interval of 0.5 and a start at
    // 10.0, a play at 10.3 is refused and leaves the 10.0 in place. A play dropped for want of a
    // voice has already returned, so it does not start the interval.
    const float now = static_cast<float>(engine::World::Current().time().realtimeSinceStartup());
    auto last = recentlyPlayedClips.find(&row);
    const float lastStart = last == recentlyPlayedClips.end() ? 0.0f : last->second;
    if (lastStart > 0.0f && row.Interval() > 0.0f && now - lastStart < row.Interval())
        return;
    recentlyPlayedClips[&row] = now;

    // Set before the clip is loaded. If loading fails, the voice is left with a row but no sound,
    // and OnUpdate clears the entry.
    audioSourceToConfig[voice] = &row;
    // The row's volume times the sound volume: the row keeps its balance against the others.
    voice->SetVolume(row.Volume() * soundVolume);
    voice->SetPitch(1.0f);
    std::shared_ptr<engine::AudioClip> clip;
    try {
        clip = getAudioClip(row);
    } catch (...) {
        // The failure reaches the caller, but whoever waits for the callback must not wait for ever.
        if (onComplete)
            Task(waitSeconds(0.0f, std::move(onComplete)));
        throw;
    }
    voice->SetClip(clip);
    voice->SetLoop(row.Loop());
    voice->SetMute(!enableSound);
    // The voice keeps its clip but stays silent; OnUpdate adds up the time from 0 and starts it.
    if (row.Delay() > 0.0f)
        delayedClips[&row] = 0.0f;
    else
        voice->Play();
    // Paired with removeReference in OnUpdate, when the voice is freed.
    addReference(clip);

    // Without a clip the wait is over at once: the callback comes at the next routine step.
    if (onComplete)
        Task(waitSeconds(clip ? clip->length() : 0.0f, std::move(onComplete)));
}

// Picks one of the row's files at random on each call and loads it at most once while it stays
// pooled. A row without files throws out_of_range, which playEffect and playBg do not swallow
// here, unlike an unknown key.
std::shared_ptr<engine::AudioClip> AudioManager::getAudioClip(const Row& acc) {
    if (acc.Files().size() == 0)
        throw std::out_of_range("the sound \"" + acc.Key() + "\" lists no sound files");
    const int index = engine::Random::Global().Range(0, static_cast<int>(acc.Files().size()));
    const std::string& file = acc.Files()[static_cast<size_t>(index)];
    if (auto it = audioClipPool.find(file); it != audioClipPool.end() && it->second)
        return it->second;
    if (!clipLoader || !root)
        return nullptr;
    // The root is the owner, so the loaded content is tied to it and not to the voice that happens
    // to play it.
    std::shared_ptr<engine::AudioClip> clip = clipLoader(file, *root.Get());
    // A failed load is not pooled, so the next play tries again.
    if (clip)
        audioClipPool[file] = clip;
    return clip;
}

// While sound is off nothing moves on: delays stand still and finished voices keep their clips
// until it is on again.
void AudioManager::OnUpdate(double) {
    if (!_init || !enableSound)
        return;
    const float delta = engine::World::Current().time().deltaTime();
    for (const auto& ref : clips) {
        engine::AudioSource* voice = ref.Get();
        if (!voice)
            continue;
        auto config = audioSourceToConfig.find(voice);
        // What passes has a row but is not playing, so it is either waiting for its delay or
        // finished.
        if (config == audioSourceToConfig.end() || voice->isPlaying())
            continue;
        const Row* row = config->second;
        auto waiting = delayedClips.find(row);
        if (waiting != delayedClips.end()) {
            // With a delay of 0.5 and steps of 0.2 the sum goes 0.2, 0.4, 0.6, and the voice
            // starts on the third update.
            const float t = waiting->second + delta;
            if (t >= row->Delay()) {
                voice->Play();
                delayedClips.erase(waiting);
            } else {
                waiting->second = t;
            }
            continue;
        }
        // The reference must go before SetClip(nullptr), after which the voice no longer knows its
        // clip. Losing the clip is what makes the voice free for playEffect.
        removeReference(voice->clip());
        audioSourceToConfig.erase(config);
        voice->SetClip(nullptr);
        voice->SetLoop(false);
    }
}

// The key is compared with the rows that voices hold, without a config lookup, so an unknown key
// matches nothing and does not throw. Stopped voices are not freed here; OnUpdate does that.
void AudioManager::stopEffect(std::string_view key) {
    // Works while effects are muted too: a looping sound stopped then must not come back
    // when sound is switched on again.
    if (!_init)
        return;
    for (const auto& ref : clips) {
        engine::AudioSource* voice = ref.Get();
        if (!voice || !voice->isPlaying())
            continue;
        const Row* row = rowOf(*voice);
        if (row && row->Key() == key)
            voice->Stop();
    }
}

// Voices are muted, not stopped, so a looping effect is still there when sound returns.
void AudioManager::toggleAudio(bool enableBgMusic, bool enableEffectSound) {
    enableMusic = enableBgMusic;
    enableSound = enableEffectSound;
    // A game started with sound off has a sound volume of 0; switching sound on must give the
    // configured volumes, not silence.
    if (enableEffectSound && soundVolume <= 0.0f)
        soundVolume = 1.0f;
    if (enableBgMusic && musicVolume <= 0.0f)
        musicVolume = 1.0f;
    if (engine::AudioSource* music = bgMusic.Get())
        music->SetMute(!enableMusic);
    for (const auto& ref : clips) {
        engine::AudioSource* voice = ref.Get();
        if (!voice)
            continue;
        voice->SetMute(!enableSound);
        // The volume is set again because soundVolume may just have risen from 0: a row of 0.4
        // goes back to 0.4 instead of staying silent.
        if (enableSound)
            if (const Row* row = rowOf(*voice))
                voice->SetVolume(row->Volume() * soundVolume);
    }
}

void AudioManager::updateMusicVolume() {
    if (engine::AudioSource* music = bgMusic.Get())
        music->SetVolume(musicVolume);
}

void AudioManager::updateSoundVolume() {
    for (const auto& ref : clips)
        if (engine::AudioSource* voice = ref.Get())
            voice->SetVolume(soundVolume);
}

void AudioManager::playBg(std::string_view key) {
    if (!_init || !enableMusic)
        return;
    const Row* row = nullptr;
    try {
        row = &GetAudioClipConfig(key);
    } catch (const std::out_of_range&) {
        engine::Log::Warning("no music is configured for the key \"" + std::string(key) + "\"");
        return;
    }
    engine::AudioSource* music = bgMusic.Get();
    if (!music)
        return;
    music->Stop();
    // The old clip is let go before the new one is fetched, so if getAudioClip throws, the music
    // is left stopped and empty.
    music->SetClip(nullptr);
    music->SetClip(getAudioClip(*row));
    music->SetLoop(row->Loop());
    music->SetVolume(musicVolume * row->Volume());
    music->SetPitch(1.0f);
    music->Play();
}

// Counts by address, which stays unique because the pool keeps each loaded clip alive. Only
// effects are counted; playBg does not call this.
void AudioManager::addReference(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip)
        ++audioClipReferences[clip.get()];
}

void AudioManager::removeReference(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip)
        return;
    auto it = audioClipReferences.find(clip.get());
    const int count = it == audioClipReferences.end() ? 0 : it->second;
    // Clips stay pooled for the run, as the manager always kept them; the count only records use.
    if (it != audioClipReferences.end())
        it->second = count - 1;
    if (count <= 0 && it != audioClipReferences.end())
        audioClipReferences.erase(it);
}

}  // namespace GameLib::Audio

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Framework, "GameLib::Audio::AudioManager", [] {
        using GameLib::Audio::AudioManager;
        // Drops the flag and the root only; the private maps wait for the next init, so the public
        // settings are restored one by one below.
        AudioManager::reset();
        AudioManager::configs = nullptr;
        AudioManager::clipLoader = nullptr;
        AudioManager::enableSound = true;
        AudioManager::enableMusic = true;
        AudioManager::soundVolume = 1.0f;
        AudioManager::musicVolume = 1.0f;
    });

}  // namespace
