#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// What a pointer's ray met on one frame.
struct PointerRaycast final {
    Ref<GameObject> gameObject;  // the object of the collider hit; none when nothing was hit
    Vector3 worldPosition;
    Vector3 worldNormal;
    float distance = 0.0f;
    Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

// One pointer (a mouse button, or a finger) as the pointer handlers see it. Positions are screen
// pixels, origin bottom-left.
struct PointerEventData final {
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    int pointerId = kMouseLeftId;  // a touch's finger id, or one of the mouse ids
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;           // moved since the previous frame
    Vector2 pressPosition;   // where the press began
    float clickTime = 0.0f;  // unscaled time of the last press
    int clickCount = 0;      // presses in quick succession on the same object
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    PointerRaycast pointerCurrentRaycast;  // this frame's
    PointerRaycast pointerPressRaycast;    // the press's
    Ref<GameObject> pointerEnter;          // under the pointer now
    Ref<GameObject> pointerPress;          // took the press (down handler, else click handler)
    Ref<GameObject> rawPointerPress;       // was under the pointer at the press
    Ref<GameObject> pointerDrag;           // takes the drag events
    Ref<GameObject> lastPress;             // took the previous press, for counting clicks
};

}  // namespace engine
