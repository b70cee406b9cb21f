#pragma once

namespace GameLib::GameInput::Gesture {

// The kind of a recogniser; a recogniser of kind None cannot be registered.
enum class GestureEnum : int { None = 0, Pinch = 1, Swipe = 2, Rotation = 3, Tap = 4 };

}  // namespace GameLib::GameInput::Gesture
