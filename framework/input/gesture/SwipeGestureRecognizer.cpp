#include "framework/input/gesture/SwipeGestureRecognizer.hpp"

namespace GameLib::GameInput::Gesture {

SwipeGestureRecognizer::SwipeGestureRecognizer() {
    name = GestureEnum::Swipe;
}

void SwipeGestureRecognizer::execute(const FingerList& fingers) {
    const Finger& f = *fingers[0];
    currentPosition = f.position;
    switch (f.phase) {
        case engine::TouchPhase::Ended:
            time = now() - f.startTime;
            Call(SwipeFinishAction);
            isMove = false;
            break;
        case engine::TouchPhase::Moved:
            if ((f.position - startPosition).magnitude() < static_cast<float>(moveDistance))
                break;
            isMove = true;
            time = now() - f.startTime;
            Call(SwipeUpdateAction);
            break;
        case engine::TouchPhase::Began:
            isMove = false;
            time = 0.0f;
            startPosition = f.position;
            Call(SwipeStartAction);
            break;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled:
            break;
    }
}

void SwipeGestureRecognizer::Call(const Action& action) {
    // A copy, so that a callback that replaces itself finishes on the callable it started.
    if (const Action copy = action)
        copy(*this);
}

}  // namespace GameLib::GameInput::Gesture
