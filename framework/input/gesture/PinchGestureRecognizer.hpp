#pragma once

#include <functional>

#include "engine/math/Vector2.hpp"
#include "framework/input/gesture/GestureRecognizer.hpp"

namespace GameLib::GameInput::Gesture {

// Two fingers moving apart or together. Each frame in which both moved in roughly opposite
// directions and their distance changed by at least minDistance pixels, `delta` is that change
// (negative when they close in) and PinchUpdateAction runs. The mouse wheel is seen as such a
// pair: a scroll of s gives a delta of 10 s.
class PinchGestureRecognizer final : public GestureRecognizer {
public:
    using Action = std::function<void(PinchGestureRecognizer&)>;

    PinchGestureRecognizer();

    // When false, a pair whose line turned by more than minRotation degrees is no pinch.
    bool isIgnoreRotation = true;
    float minDistance = 5.0f;  // pixels
    float minDOT = -0.7f;
    float minRotation = 1.0f;  // degrees
    Action PinchUpdateAction;

    // The change of the fingers' distance that the last accepting check measured.
    float delta() const { return delta_; }

    std::int32_t getNeedFingerCount() const override { return 2; }
    bool check(const FingerList& fingers) override;
    void execute(const FingerList& fingers) override;

    // The signed turn in degrees, positive counter-clockwise, of the line through the fingers
    // since the line through the reference positions.
    float SignedAngularGap(const Finger& finger0, const Finger& finger1, engine::Vector2 refPos0,
                           engine::Vector2 refPos1) const;

private:
    // How much the fingers' distance grew since the reference positions.
    float computeGapDelta(const Finger& finger0, const Finger& finger1, engine::Vector2 refPos0,
                          engine::Vector2 refPos1) const;

    float delta_ = 0.0f;
};

}  // namespace GameLib::GameInput::Gesture
