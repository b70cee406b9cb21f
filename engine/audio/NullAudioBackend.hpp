#pragma once

#include <map>

#include "engine/audio/AudioBackend.hpp"

namespace engine {

// Plays nothing, but keeps time: a voice "plays" for its clip's length of frame time (Advance),
// a looping one until it is stopped, so code that waits for a sound to end behaves as with a
// device. Clips are checked and measured from their headers (ProbeAudio), so bad content fails
// here as it would on the desktop. The backend of headless runs and tests.
class NullAudioBackend final : public AudioBackend {
public:
    NullAudioBackend() = default;

    std::string_view name() const override { return "null"; }
    std::shared_ptr<AudioClip> Decode(std::string clipName, std::span<const std::uint8_t> bytes) override;
    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(float seconds) override;

    // For tests: the voices playing and how one is set.
    std::size_t playingCount() const { return voices_.size(); }
    VoiceSettings SettingsOf(VoiceId voice) const;
    // Seconds a voice has played (within its current pass for a looping one).
    double PositionOf(VoiceId voice) const;

private:
    struct Voice {
        double length = 0.0;
        double position = 0.0;
        VoiceSettings settings;
    };

    std::map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace engine
