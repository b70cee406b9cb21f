/*
 * Simulates playback as a table of voices, each with a length and a position in seconds. Decode
 * measures a clip from its headers, Play adds a voice for it, and Advance moves the positions on
 * and erases voices that have run out. Being in the table is what playing means, so time must be
 * fed through Advance for a voice that does not loop to end by itself.
 */
#include "engine/audio/NullAudioBackend.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioFormat.hpp"
#include "engine/core/Log.hpp"

namespace engine {

std::shared_ptr<AudioClip> NullAudioBackend::Decode(std::string clipName,
                                                    std::span<const std::uint8_t> bytes) {
    AudioInfo info;
    std::string error;
    if (!ProbeAudio(bytes, info, error)) {
        Log::Error(fmt::format("audio clip \"{}\" cannot be decoded: {}", clipName, error));
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(clipName), info.frequency, info.channels, info.frames, this,
                                       nullptr);
}

VoiceId NullAudioBackend::Play(const AudioClip& clip, const VoiceSettings& settings) {
    if (clip.backend() != this) {
        Log::Error(fmt::format("audio clip \"{}\" was decoded by another audio backend; decode it again",
                               clip.name()));
        return 0;
    }
    // This also keeps zero lengths out of the table, since Advance divides by the length.
    if (clip.samples() <= 0)
        return 0;  // nothing to play: over before it starts
    const VoiceId id = nextId_++;
    voices_[id] = Voice{static_cast<double>(clip.samples()) / clip.frequency(), 0.0, settings};
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void NullAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    const auto it = voices_.find(voice);
    if (it != voices_.end())
        it->second.settings = settings;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return voices_.contains(voice);
}

void NullAudioBackend::Advance(float seconds) {
    // The negated test turns away NaN as well as zero and negative steps.
    if (!(seconds > 0.0f))
        return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.position += seconds;
        // The same slack as frame-counted waits, so a 0.5 s clip ends on the 15th frame at 30 fps.
        if (v.position + 1e-5 >= v.length) {
            if (!v.settings.loop) {
                it = voices_.erase(it);
                continue;
            }
            // A step may span several passes, so whole lengths are removed: at length 0.5,
            // position 1.2 becomes 1.2 - 0.5 * 2 = 0.2. At 0.499995 the slack counts one full pass
            // and gives -0.000005, which max raises to 0.
            v.position = std::max(0.0, v.position - v.length * std::floor((v.position + 1e-5) / v.length));
        }
        ++it;
    }
}

VoiceSettings NullAudioBackend::SettingsOf(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? VoiceSettings{} : it->second.settings;
}

double NullAudioBackend::PositionOf(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0 : it->second.position;
}

}  // namespace engine
