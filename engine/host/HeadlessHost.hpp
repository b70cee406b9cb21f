#pragma once

#include "engine/core/Clock.hpp"

namespace engine {

class Game;

// Runs the game without a window: unpaced, with a fixed frame delta (1/30 s), and a clock
// that advances by exactly that delta, so runs are deterministic.
class HeadlessHost final {
public:
    explicit HeadlessHost(float frameDelta = 1.0f / 30.0f) : frameDelta_(frameDelta) {}

    // Runs up to `frames` frames (fewer if a quit is requested) and returns the exit code.
    int Run(Game& game, int frames);

private:
    float frameDelta_;
    ManualClock clock_;
};

}  // namespace engine
