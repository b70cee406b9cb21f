/*
 * Drives one voice on the current audio backend for a scene object. Volume, loop and mute changes
 * are stored and pushed to the voice if it is still current; Play stops the old voice before
 * asking for a new one. The voice id and the backend serial are stored together, and a pair from
 * an earlier backend is treated as no voice.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace engine {

void AudioSource::Awake() {
    Audio::StepWith(gameObject().world());
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_)
        return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float value) {
    // NaN is caught first, because clamp's comparisons would pass it through.
    volume_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    PushSettings();
}

void AudioSource::SetLoop(bool value) {
    if (loop_ == value)
        return;
    loop_ = value;
    PushSettings();
}

void AudioSource::SetMute(bool value) {
    if (mute_ == value)
        return;
    mute_ = value;
    PushSettings();
}

bool AudioSource::VoiceIsCurrent() const {
    return voice_ != 0 && voiceSerial_ == Audio::backendSerial();
}

void AudioSource::PushSettings() {
    if (VoiceIsCurrent())
        Audio::backend().Change(voice_, Settings());
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning(fmt::format("{}: cannot play a disabled audio source", DebugName()));
        return;
    }
    Stop();
    if (!clip_)
        return;
    voice_ = Audio::backend().Play(*clip_, Settings());
    voiceSerial_ = Audio::backendSerial();
}

void AudioSource::Stop() {
    // After a backend change the old id is only forgotten, since the same number may name another
    // voice on the new one.
    if (VoiceIsCurrent())
        Audio::backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return VoiceIsCurrent() && Audio::backend().IsPlaying(voice_);
}

}  // namespace engine
