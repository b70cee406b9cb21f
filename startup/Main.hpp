#pragma once

#include "engine/core/Behaviour.hpp"

// The first scene's start-up object: sets the frame rate, chooses the distribution channel,
// starts the platform plug-in holder and the crash reporter, starts the framework, and then
// forwards every rendered frame, focus change and quit to the framework and the game.
class Main final : public engine::Behaviour {
public:
    Main() = default;

    // Set right after the game's start returns; until then the frame handler does nothing.
    bool isInit = false;
    // Whether focus changes are handled; the first scene sets it on.
    bool isWatchFocus = false;
    // Real time since start at which focus was last lost.
    float time = 0.0f;

    // The host's notices, forwarded by the game's entry.
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();

    template <typename Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("isWatchFocus", &Main::isWatchFocus);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void contentReady();
    void gameStart();
};
