#pragma once

#include "engine/core/Behaviour.hpp"

namespace GameLogic::Game {

// Spins its object about its up axis in steps: every `speed` seconds of frame time it turns by
// `angle` degrees. `speed` becomes 1 / `lifeFrame` when the object starts, so the defaults make
// 30 steps of 12 degrees a second (a turn per second).
class YRotationAnimation final : public engine::Behaviour {
public:
    YRotationAnimation() = default;

    float lifeFrame = 30.0f;
    float angle = 12.0f;
    // Frame time not yet turned, seconds.
    float delay = 0.0f;
    // Seconds per step.
    float speed = 0.0f;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("lifeFrame", &YRotationAnimation::lifeFrame)
            .Add("angle", &YRotationAnimation::angle)
            .Add("delay", &YRotationAnimation::delay)
            .Add("speed", &YRotationAnimation::speed);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace GameLogic::Game
