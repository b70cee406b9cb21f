#pragma once

#include <string>

#include "engine/core/Clock.hpp"
#include "engine/render/NullRenderBackend.hpp"

namespace engine {

class Game;

// Runs the game without a window: unpaced, with a fixed frame delta (1/30 s), and a clock
// that advances by exactly that delta, so runs are deterministic. Frames are drawn through the
// null render backend, so the render scene is fed and batched as in a window but nothing is
// rasterised.
class HeadlessHost final {
public:
    explicit HeadlessHost(float frameDelta = 1.0f / 30.0f, std::string inputScriptPath = {})
        : frameDelta_(frameDelta), inputScriptPath_(std::move(inputScriptPath)) {}

    // Runs up to `frames` frames (fewer if a quit is requested) and returns the exit code.
    int Run(Game& game, int frames);

    // What the last frame asked the renderer for.
    const NullRenderBackend& backend() const { return backend_; }

private:
    float frameDelta_;
    std::string inputScriptPath_;  // --input-script: taps and keys played at given frames
    ManualClock clock_;
    NullRenderBackend backend_;
};

}  // namespace engine
