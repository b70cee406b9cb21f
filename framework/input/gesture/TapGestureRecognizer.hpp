#pragma once

#include <functional>

#include "engine/math/Vector2.hpp"
#include "framework/input/gesture/GestureRecognizer.hpp"

namespace GameLib::GameInput::Gesture {

// One finger pressed and released. TapDownAction runs when the press begins; when it ends or
// is cancelled, TapUpAction runs, then, if the finger came up within 3 pixels of where it went
// down, TapClickAction for a press shorter than clickMaxTime or TapLongClickAction otherwise.
class TapGestureRecognizer final : public GestureRecognizer {
public:
    using Action = std::function<void(TapGestureRecognizer&)>;

    // Farthest the finger may travel, in pixels, for its release to still click.
    static constexpr float kClickSlop = 3.0f;

    TapGestureRecognizer();

    float clickMaxTime = 0.2f;  // seconds; a press of exactly this long is a long click
    float clickTime = 0.0f;     // how long the last press lasted, seconds
    engine::Vector2 currentPosition;
    bool isDown = false;  // between a press and its end
    engine::Vector2 startPoint;
    Action TapClickAction;
    Action TapDownAction;
    Action TapLongClickAction;
    Action TapUpAction;

    void execute(const FingerList& fingers) override;

private:
    void Call(const Action& action);
};

}  // namespace GameLib::GameInput::Gesture
