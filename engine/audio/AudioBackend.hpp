#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

// How a voice plays; the volume is already 0 for a muted voice.
struct VoiceSettings final {
    float volume = 1.0f;  // 0 to 1
    bool loop = false;
};

using VoiceId = std::uint64_t;  // 0 is none

// Where sound goes: SDL_mixer on the desktop, nothing in headless runs and tests. Voices are
// identified by ids that are never reused, so a stale id reads as a voice that has ended.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    virtual std::string_view name() const = 0;
    // nullptr, logged at error level with the clip's name, when the bytes are no sound.
    virtual std::shared_ptr<AudioClip> Decode(std::string clipName, std::span<const std::uint8_t> bytes) = 0;
    // Starts the clip from its beginning; 0 when no voice could start.
    virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Changes a playing voice. A change of loop restarts it on backends that cannot change it
    // in place; callers change it right after Play.
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Once per frame with the unscaled frame time (the null backend's voices end by it).
    virtual void Advance(float seconds) { (void)seconds; }
};

}  // namespace engine
