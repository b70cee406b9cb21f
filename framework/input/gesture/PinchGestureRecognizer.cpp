#include "framework/input/gesture/PinchGestureRecognizer.hpp"

#include <cmath>

#include "framework/input/gesture/TwoFingerMotion.hpp"

namespace GameLib::GameInput::Gesture {

PinchGestureRecognizer::PinchGestureRecognizer() {
    name = GestureEnum::Pinch;
}

bool PinchGestureRecognizer::check(const FingerList& fingers) {
    if (!GestureRecognizer::check(fingers))
        return false;
    const Finger& f0 = *fingers[0];
    const Finger& f1 = *fingers[1];
    if (!TwoFingerMotion::MovedApartOrTogether(f0, f1, minDOT))
        return false;
    const engine::Vector2 ref0 = TwoFingerMotion::PreviousPosition(f0);
    const engine::Vector2 ref1 = TwoFingerMotion::PreviousPosition(f1);
    if (!isIgnoreRotation && std::abs(SignedAngularGap(f0, f1, ref0, ref1)) > minRotation)
        return false;
    const float gap = computeGapDelta(f0, f1, ref0, ref1);
    if (std::abs(gap) < minDistance)
        return false;
    delta_ = gap;
    return true;
}

void PinchGestureRecognizer::execute(const FingerList& fingers) {
    (void)fingers;
    // A copy, so that a callback that replaces itself finishes on the callable it started.
    if (const Action action = PinchUpdateAction)
        action(*this);
}

float PinchGestureRecognizer::SignedAngularGap(const Finger& finger0, const Finger& finger1,
                                               engine::Vector2 refPos0, engine::Vector2 refPos1) const {
    return TwoFingerMotion::SignedAngularGap(finger0, finger1, refPos0, refPos1);
}

float PinchGestureRecognizer::computeGapDelta(const Finger& finger0, const Finger& finger1,
                                              engine::Vector2 refPos0, engine::Vector2 refPos1) const {
    return (finger0.position - finger1.position).magnitude() - (refPos0 - refPos1).magnitude();
}

}  // namespace GameLib::GameInput::Gesture
