#pragma once

#include <functional>

#include "engine/math/Vector2.hpp"
#include "framework/input/gesture/GestureRecognizer.hpp"

namespace GameLib::GameInput::Gesture {

// Two fingers turning about each other. Each frame in which both moved in roughly opposite
// directions and the line through them turned by at least minRotation degrees,
// `rotationDelta` is that turn (positive counter-clockwise) and RotationUpdateAction runs.
class RotationGestureRecognizer final : public GestureRecognizer {
public:
    using Action = std::function<void(RotationGestureRecognizer&)>;

    RotationGestureRecognizer();

    float minDOT = -0.7f;
    float minRotation = 1.0f;  // degrees
    Action RotationUpdateAction;

    // The turn in degrees that the last accepting check measured.
    float rotationDelta() const { return rotationDelta_; }

    std::int32_t getNeedFingerCount() const override { return 2; }
    bool check(const FingerList& fingers) override;
    void execute(const FingerList& fingers) override;

    // The signed turn in degrees, positive counter-clockwise, of the line through the fingers
    // since the line through the reference positions.
    float SignedAngularGap(const Finger& finger0, const Finger& finger1, engine::Vector2 refPos0,
                           engine::Vector2 refPos1) const;

private:
    float rotationDelta_ = 0.0f;
};

}  // namespace GameLib::GameInput::Gesture
