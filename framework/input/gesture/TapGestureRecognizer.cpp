#include "framework/input/gesture/TapGestureRecognizer.hpp"

namespace GameLib::GameInput::Gesture {

TapGestureRecognizer::TapGestureRecognizer() {
    name = GestureEnum::Tap;
}

void TapGestureRecognizer::execute(const FingerList& fingers) {
    const Finger& f = *fingers[0];
    currentPosition = f.position;
    switch (f.phase) {
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (isDown) {
                clickTime = now() - f.startTime;
                Call(TapUpAction);
                if ((currentPosition - startPoint).magnitude() <= kClickSlop)
                    Call(clickTime < clickMaxTime ? TapClickAction : TapLongClickAction);
            }
            isDown = false;
            break;
        case engine::TouchPhase::Began:
            isDown = true;
            startPoint = f.position;
            Call(TapDownAction);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            break;
    }
}

void TapGestureRecognizer::Call(const Action& action) {
    // A copy, so that a callback that replaces itself finishes on the callable it started.
    if (const Action copy = action)
        copy(*this);
}

}  // namespace GameLib::GameInput::Gesture
