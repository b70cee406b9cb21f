#include "framework/input/gesture/RotationGestureRecognizer.hpp"

#include <cmath>

#include "framework/input/gesture/TwoFingerMotion.hpp"

namespace GameLib::GameInput::Gesture {

RotationGestureRecognizer::RotationGestureRecognizer() {
    name = GestureEnum::Rotation;
}

bool RotationGestureRecognizer::check(const FingerList& fingers) {
    if (!GestureRecognizer::check(fingers))
        return false;
    const Finger& f0 = *fingers[0];
    const Finger& f1 = *fingers[1];
    if (!TwoFingerMotion::MovedApartOrTogether(f0, f1, minDOT))
        return false;
    const float turn = SignedAngularGap(f0, f1, TwoFingerMotion::PreviousPosition(f0),
                                        TwoFingerMotion::PreviousPosition(f1));
    if (std::abs(turn) < minRotation)
        return false;
    rotationDelta_ = turn;
    return true;
}

void RotationGestureRecognizer::execute(const FingerList& fingers) {
    (void)fingers;
    if (const Action action = RotationUpdateAction)
        action(*this);
}

float RotationGestureRecognizer::SignedAngularGap(const Finger& finger0, const Finger& finger1,
                                                  engine::Vector2 refPos0, engine::Vector2 refPos1) const {
    return TwoFingerMotion::SignedAngularGap(finger0, finger1, refPos0, refPos1);
}

}  // namespace GameLib::GameInput::Gesture
