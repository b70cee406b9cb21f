#pragma once

#include <functional>

#include "engine/core/GameObject.hpp"

namespace GameLib::GameInput {

// How the input manager asks the screen toolkit about a pointer, so that a press on a widget
// does not also pinch or swipe the world. Pointer ids are the toolkit's: -1 for the mouse,
// otherwise a touch's finger id. Whoever sets up the screen toolkit installs it
// (InputControl::setScreenPointerQuery); without one no pointer is over a screen element.
struct ScreenPointerQuery final {
    // Whether the pointer is over a screen element. Unset: never.
    std::function<bool(int pointerId)> isPointerOverScreenElement;
    // The object the pointer last entered, as the screen input module tracks it; null when the
    // module has no data for the pointer. Unset: no module is known.
    std::function<engine::GameObject*(int pointerId)> currentObject;
};

}  // namespace GameLib::GameInput
