#pragma once

#include "engine/math/Vector2.hpp"

namespace engine {

// Phases of a touch over its frames: one frame Began, then Moved or Stationary frames, then one
// frame Ended (or Canceled when the system took the touch away), after which the touch is gone.
enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// A contact on the screen itself, or one reported by an indirect device (a touchpad).
enum class TouchType : int { Direct = 0, Indirect = 1 };

// One finger on the screen in the current frame. Positions are screen pixels, origin bottom-left.
struct Touch final {
    int fingerId = 0;  // small and stable while the finger is down; freed when it lifts
    Vector2 position;
    Vector2 deltaPosition;   // moved since the previous frame
    float deltaTime = 0.0f;  // seconds since the touch last changed
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
};

}  // namespace engine
