#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputSource.hpp"
#include "engine/input/Key.hpp"
#include "engine/input/Touch.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

// What the game asks about input, from the source the host installed (the SDL one on the
// desktop, a scripted one for tests and headless runs). Without one, an idle source answers:
// nothing pressed, no touches, the mouse at (0, 0). Positions are screen pixels, origin
// bottom-left; mouse buttons are 0 left, 1 right, 2 middle. On the desktop there are no
// touches: the mouse stands in for one finger. Main thread only.
class Input final {
public:
    Input() = delete;

    // The host installs its source before the first frame and removes it (nullptr) before it
    // destroys the source.
    static void SetSource(InputSource* source);
    static InputSource& source();

    static int touchCount() { return source().touchCount(); }
    // Throws std::out_of_range for an index outside [0, touchCount).
    static Touch GetTouch(int index) { return source().GetTouch(index); }

    static bool mousePresent() { return source().mousePresent(); }
    static Vector2 mousePosition() { return source().mousePosition(); }
    static Vector2 mouseScrollDelta() { return source().mouseScrollDelta(); }
    static bool GetMouseButton(int button) { return source().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return source().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return source().GetMouseButtonUp(button); }

    static bool GetKey(Key key) { return source().GetKey(key); }
    static bool GetKeyDown(Key key) { return source().GetKeyDown(key); }
    static bool GetKeyUp(Key key) { return source().GetKeyUp(key); }
    static bool anyKey() { return source().anyKey(); }
    static bool anyKeyDown() { return source().anyKeyDown(); }
    static const std::string& inputString() { return source().inputString(); }

    // The game reports a named moment (a screen opened, a battle won). A scripted source can
    // wait for it before it plays its next events; other sources ignore it.
    static void Signal(std::string_view name) { source().Signal(name); }
};

}  // namespace engine
