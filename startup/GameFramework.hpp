#pragma once

#include <functional>
#include <string_view>

namespace GameLib {

// The framework's start-up, per-frame step and shut-down. Start-up is a chain: the data layer,
// then the content update over several frames; when that completes, the content-ready
// callback, the managers in order, the per-frame step switched on, and last the game's start.
//
// A step of the chain that throws ends the run: the failure names the step, is shown to the
// player and the process exits non-zero (engine::FailRun), instead of leaving an idle window.
// Main thread only.
class GameFramework final {
public:
    GameFramework() = delete;

    using Callback = std::function<void()>;

    // Frame time accumulated since the last bundle-cache sweep.
    static inline double time = 0.0;
    // Whether update does anything; set once, by the start-up chain.
    static inline bool isUpdate = false;
    // Seconds of frame time between two bundle-cache sweeps (strictly more triggers one).
    static constexpr double kSweepSeconds = 10.0;

    // Starts the data layer and the content update; returns once the update has started.
    static void init(Callback initCallBack, Callback updateAssetsCallback);
    static void update(float deltaTime);
    static void quit();
    // Stops the per-frame step and resets every manager. Nothing calls it.
    static void reset();

    // Runs one named step of the start-up; a failure ends the run naming `step`. Returns
    // whether the step succeeded (the chain stops at the first that did not).
    static bool runStep(std::string_view step, const std::function<void()>& work);

private:
    static void completeChain();

    static inline Callback initCallBack_;
    static inline Callback updateAssetsCallback_;
};

}  // namespace GameLib
