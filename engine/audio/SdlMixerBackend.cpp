/*
 * Plays clips on a fixed set of mixer channels and hands out voice ids in place of channel
 * numbers. Open starts SDL audio and the mixer, Decode turns file bytes into a chunk in the
 * device's format, and Play records which voice, chunk and loop flag a channel was given. Later
 * calls go through ChannelOf, which checks that record against the mixer's own state, because a
 * channel can finish without the record being cleared. The device is shared between the backend
 * and its clips, and the last holder closes it.
 */
#include "engine/audio/SdlMixerBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"

namespace engine {

// The open device. Clips hold it too, so their samples are freed before the device closes.
struct SdlMixerBackend::Device {
    int frequency = 0;
    int channels = 0;
    int bytesPerFrame = 0;

    // Channels halt before the device closes, and the SDL audio subsystem that Open started first
    // goes last.
    ~Device() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

namespace {

class MixerClip final : public AudioClipData {
public:
    MixerClip(Mix_Chunk* chunk, std::shared_ptr<void> device) : chunk_(chunk), device_(std::move(device)) {}
    // The body runs before members are destroyed, so the chunk is freed while device_ still holds
    // the mixer open.
    ~MixerClip() override { Mix_FreeChunk(chunk_); }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
    std::shared_ptr<void> device_;  // keeps the device open while the samples exist
};

int MixVolume(float volume) {
    // Rounds to the nearest step, so 0.5 gives 64 of 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(int frequency, int channels, int chunkSize) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(fmt::format("no sound: SDL audio did not start: {}", SDL_GetError()));
        return nullptr;
    }
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, channels, chunkSize) != 0) {
        Log::Warning(fmt::format("no sound: the audio device did not open: {}", Mix_GetError()));
        // The subsystem is already running here and no Device exists yet to shut it down.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Ogg support comes from a codec library loaded here; WAV needs none.
    const int wanted = MIX_INIT_OGG | MIX_INIT_OPUS;
    if ((Mix_Init(wanted) & MIX_INIT_OGG) == 0)
        Log::Warning(fmt::format("Ogg sounds will not play: {}", Mix_GetError()));
    auto device = std::make_shared<Device>();
    Uint16 format = 0;
    Mix_QuerySpec(&device->frequency, &format, &device->channels);
    // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes; the floor of 1 keeps Decode from dividing by
    // zero.
    device->bytesPerFrame = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * device->channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(std::move(device)));
}

SdlMixerBackend::SdlMixerBackend(std::shared_ptr<Device> device)
    : device_(std::move(device)), channels_(static_cast<size_t>(kChannels)) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Clips may keep the device open after the backend is gone, so its voices are stopped here.
    Mix_HaltChannel(-1);
}

std::shared_ptr<AudioClip> SdlMixerBackend::Decode(std::string clipName,
                                                   std::span<const std::uint8_t> bytes) {
    // The upper limit is the largest 32-bit int, because SDL takes the size as an int.
    if (bytes.empty() || bytes.size() > 0x7fffffffu) {
        Log::Error(fmt::format("audio clip \"{}\" cannot be decoded: {} bytes", clipName, bytes.size()));
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the loader close rw, even when loading fails.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Error(fmt::format("audio clip \"{}\" cannot be decoded: {}", clipName, Mix_GetError()));
        return nullptr;
    }
    // The chunk is already in the device's format: 176400 bytes at 4 per frame make 44100 frames.
    const std::int64_t frames = static_cast<std::int64_t>(chunk->alen) / device_->bytesPerFrame;
    auto data = std::make_unique<MixerClip>(chunk, device_);
    return std::make_shared<AudioClip>(std::move(clipName), device_->frequency, device_->channels, frames,
                                       this, std::move(data));
}

VoiceId SdlMixerBackend::Play(const AudioClip& clip, const VoiceSettings& settings) {
    if (clip.backend() != this) {
        Log::Error(fmt::format("audio clip \"{}\" was decoded by another audio backend; decode it again",
                               clip.name()));
        return 0;
    }
    // The backend check above is what makes this downcast hold, as Decode attaches a MixerClip to
    // its clips.
    Mix_Chunk* chunk = static_cast<MixerClip*>(clip.data())->chunk();
    // Pick the channel first so its volume is right before the first sample is mixed.
    int channel = -1;
    for (int i = 0; i < kChannels && channel < 0; ++i)
        if (Mix_Playing(i) == 0)
            channel = i;
    if (channel < 0) {
        Log::Debug(fmt::format("audio clip \"{}\" not played: all {} mixer channels are busy", clip.name(),
                               kChannels));
        return 0;
    }
    Mix_Volume(channel, MixVolume(settings.volume));
    if (Mix_PlayChannel(channel, chunk, settings.loop ? -1 : 0) < 0) {
        Log::Warning(fmt::format("audio clip \"{}\" not played: {}", clip.name(), Mix_GetError()));
        return 0;
    }
    const VoiceId id = nextId_++;
    channels_[static_cast<size_t>(channel)] = Channel{id, chunk, settings.loop};
    return id;
}

// Returns the channel a voice still plays on, or -1. The id alone is not enough: after a clip ends
// its entry stays until the channel is reused, so the mixer must also report the channel busy with
// the same chunk.
int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0)
        return -1;
    for (int i = 0; i < kChannels; ++i) {
        const Channel& c = channels_[static_cast<size_t>(i)];
        // A channel that ended and was taken again names a newer voice.
        if (c.voice == voice)
            return Mix_Playing(i) != 0 && Mix_GetChunk(i) == c.chunk ? i : -1;
    }
    return -1;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlMixerBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    const int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    Mix_Volume(channel, MixVolume(settings.volume));
    Channel& c = channels_[static_cast<size_t>(channel)];
    if (c.loop != settings.loop) {
        // A channel's loop count is fixed when it starts: start it again with the new one.
        c.loop = settings.loop;
        // The clip begins again from its start on the same channel, and the voice keeps its id.
        Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(const_cast<void*>(c.chunk)), settings.loop ? -1 : 0);
    }
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

int SdlMixerBackend::ChannelVolumeOf(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel < 0 ? -1 : Mix_Volume(channel, -1);
}

}  // namespace engine
