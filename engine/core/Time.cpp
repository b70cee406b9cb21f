/*
 * Clamps each frame's raw delta, scales it for game time and adds both to their running totals.
 */
#include "engine/core/Time.hpp"

#include <algorithm>

#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"

namespace engine {

Time::Time(const Clock& clock) : clock_(&clock), startSeconds_(clock.Seconds()) {}

double Time::realtimeSinceStartup() const {
    return clock_->Seconds() - startSeconds_;
}

void Time::BeginFrame(float rawDeltaSeconds) {
    // By default a 2 s stall counts as 1/3 s, and a negative delta as 0.
    unscaledDeltaTime_ = std::clamp(rawDeltaSeconds, 0.0f, maximumDeltaTime_);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

const Time& Time::Current() {
    return World::Current().time();
}

}  // namespace engine
