#pragma once

namespace engine {

class AudioBackend;
class World;

// The backend every AudioSource and AudioClip::Decode uses. The host installs one at start-up
// (SDL_mixer, or the null backend when no device opens or the run is headless); without one
// the built-in null backend serves. Main thread only.
class Audio final {
public:
    Audio() = delete;

    // Voices started on the previous backend read as ended afterwards. The host removes its
    // backend (nullptr) before it destroys it.
    static void SetBackend(AudioBackend* backend);
    static AudioBackend& backend();
    // Bumped by every SetBackend, so holders of voice ids know when theirs are stale.
    static int backendSerial();

    // Makes sure the world advances the backend once per frame (a frame service, added once
    // per world); an AudioSource calls it when it wakes.
    static void StepWith(World& world);
};

}  // namespace engine
