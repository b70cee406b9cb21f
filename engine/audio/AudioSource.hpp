#pragma once

#include <memory>

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Behaviour.hpp"

namespace engine {

// A voice on a scene object: plays its clip on the current audio backend with its volume and
// loop. Mute silences it without touching the volume, and the voice goes on, so unmuting brings
// it back at its volume. Disabling or destroying the source stops it. Sound is not placed in
// space. The pitch is kept for the game to read; the backends play at the clip's own rate.
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float value);  // clamped to [0, 1]
    bool loop() const { return loop_; }
    void SetLoop(bool value);
    bool mute() const { return mute_; }
    void SetMute(bool value);
    float pitch() const { return pitch_; }
    void SetPitch(float value) { pitch_ = value; }

    // Starts the clip from its beginning (again, if it was playing). Nothing without a clip;
    // a warning on a source that is disabled or whose object is inactive.
    void Play();
    void Stop();
    bool isPlaying() const;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("volume", &AudioSource::volume_)
            .Add("loop", &AudioSource::loop_)
            .Add("mute", &AudioSource::mute_)
            .Add("pitch", &AudioSource::pitch_);
    }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    VoiceSettings Settings() const { return {mute_ ? 0.0f : volume_, loop_}; }
    bool VoiceIsCurrent() const;
    void PushSettings();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    float pitch_ = 1.0f;
    VoiceId voice_ = 0;
    int voiceSerial_ = 0;  // the backend serial the voice was started on
};

}  // namespace engine
