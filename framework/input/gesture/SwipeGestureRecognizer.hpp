#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector2.hpp"
#include "framework/input/gesture/GestureRecognizer.hpp"

namespace GameLib::GameInput::Gesture {

// One finger dragged. SwipeStartAction runs when the press begins, SwipeUpdateAction on each
// move that leaves the finger at least moveDistance pixels from where the swipe started, and
// SwipeFinishAction when the press ends; `time` is the seconds since the press began. A
// cancelled press calls nothing.
class SwipeGestureRecognizer final : public GestureRecognizer {
public:
    using Action = std::function<void(SwipeGestureRecognizer&)>;

    SwipeGestureRecognizer();

    engine::Vector2 currentPosition;
    bool isMove = false;  // a move beyond moveDistance has been reported since the press began
    engine::Vector2 startPosition;
    Action SwipeFinishAction;
    Action SwipeStartAction;
    Action SwipeUpdateAction;
    float time = 0.0f;              // seconds
    std::int32_t moveDistance = 1;  // pixels

    void execute(const FingerList& fingers) override;

private:
    void Call(const Action& action);
};

}  // namespace GameLib::GameInput::Gesture
