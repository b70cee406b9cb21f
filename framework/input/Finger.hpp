#pragma once

#include <cstdint>

#include "engine/input/Touch.hpp"
#include "engine/math/Vector2.hpp"

namespace GameLib::GameInput {

// One pointer as the gesture recognisers see it. The input manager keeps one record per pointer
// id for the whole run and refreshes it each frame the pointer is collected, so a recogniser may
// compare this frame's sample with what the record held before.
struct Finger final {
    engine::Vector2 deltaPosition;  // pixels moved since the previous sample
    float deltaTime = 0.0f;         // seconds since the previous sample
    // The touch's finger id; the mouse uses 0 (its left button and the wheel's first finger)
    // and 1 (the wheel's second finger).
    std::int32_t fingerId = 0;
    float lastTime = 0.0f;  // engine time of the previous mouse sample (mouse fingers only)
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vector2 position;       // screen pixels, origin bottom-left
    engine::Vector2 startPosition;  // where the press began
    float startTime = 0.0f;         // engine time in seconds when the press began
    std::int32_t tapCount = 0;

    explicit Finger(std::int32_t id) : fingerId(id) {}

    // Forgets the previous press; the id, start position, last mouse time and tap count stay.
    void reset() {
        position = {};
        deltaPosition = {};
        deltaTime = 0.0f;
        startTime = 0.0f;
        phase = engine::TouchPhase::Ended;
    }
};

}  // namespace GameLib::GameInput
