#pragma once

#include "engine/core/Ref.hpp"
#include "engine/host/Game.hpp"
#include "startup/Main.hpp"

// The game as the hosts run it: installs the framework's hooks, builds the first scene and
// passes the host's focus and quit notices to the start-up object.
class WuxingGame final : public engine::Game {
public:
    void Start(engine::World& world) override;
    void FocusChanged(bool hasFocus) override;
    void Quit() override;

    // Forgets what a run left in the static managers, so one process can run the game again
    // (tests).
    static void ResetStatics();

private:
    engine::Ref<Main> main_;
};
