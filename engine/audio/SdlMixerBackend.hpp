#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.hpp"

namespace engine {

// Voices over SDL_mixer: each voice is a mixer channel, clips are decoded into the device's
// format (Mix_LoadWAV_RW: WAV, Ogg Vorbis, Opus...). The device stays open while the backend or
// any clip it decoded lives. Mute is a channel volume of 0, so a muted voice keeps its place.
// SDL_mixer cannot re-pitch a channel; voices play at their clip's rate.
class SdlMixerBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 64;

    // Opens the audio device (SDL_AUDIODRIVER picks the driver; "dummy" in CI). nullptr, with
    // a warning saying why, when no device opens: the host then uses the null backend.
    static std::unique_ptr<SdlMixerBackend> Open(int frequency = 44100, int channels = 2,
                                                 int chunkSize = 1024);
    ~SdlMixerBackend() override;

    std::string_view name() const override { return "sdl_mixer"; }
    std::shared_ptr<AudioClip> Decode(std::string clipName, std::span<const std::uint8_t> bytes) override;
    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    bool IsPlaying(VoiceId voice) const override;

    // The mixer volume (0..128) of a playing voice; -1 when it is not playing. For tests.
    int ChannelVolumeOf(VoiceId voice) const;

private:
    struct Device;
    struct Channel {
        VoiceId voice = 0;
        const void* chunk = nullptr;
        bool loop = false;
    };

    explicit SdlMixerBackend(std::shared_ptr<Device> device);
    int ChannelOf(VoiceId voice) const;

    std::shared_ptr<Device> device_;
    std::vector<Channel> channels_;
    VoiceId nextId_ = 1;
};

}  // namespace engine
