#pragma once

#include <string>
#include <utility>

#include "engine/input/Key.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

// One thing the user did, as an input source queues it. Positions are screen pixels with the
// origin at the bottom-left; mouse buttons are 0 left, 1 right, 2 middle.
struct InputEvent final {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        ReleaseAll,  // focus lost: every held button and key goes up, every touch is cancelled
    };

    Kind kind = Kind::MouseMove;
    Vector2 position;  // mouse and touch events; the wheel's scroll for Wheel
    int index = 0;     // mouse button, or touch finger id
    Key key = Key::None;
    std::string text;  // UTF-8, for Text

    static InputEvent MouseMove(Vector2 p) { return {Kind::MouseMove, p, 0, Key::None, {}}; }
    static InputEvent MouseDown(Vector2 p, int button = 0) {
        return {Kind::MouseDown, p, button, Key::None, {}};
    }
    static InputEvent MouseUp(Vector2 p, int button = 0) { return {Kind::MouseUp, p, button, Key::None, {}}; }
    static InputEvent Wheel(Vector2 scroll) { return {Kind::Wheel, scroll, 0, Key::None, {}}; }
    static InputEvent KeyDown(Key k) { return {Kind::KeyDown, {}, 0, k, {}}; }
    static InputEvent KeyUp(Key k) { return {Kind::KeyUp, {}, 0, k, {}}; }
    static InputEvent Text(std::string utf8) { return {Kind::Text, {}, 0, Key::None, std::move(utf8)}; }
    static InputEvent TouchDown(int finger, Vector2 p) { return {Kind::TouchDown, p, finger, Key::None, {}}; }
    static InputEvent TouchMove(int finger, Vector2 p) { return {Kind::TouchMove, p, finger, Key::None, {}}; }
    static InputEvent TouchUp(int finger, Vector2 p) { return {Kind::TouchUp, p, finger, Key::None, {}}; }
    static InputEvent TouchCancel(int finger, Vector2 p) {
        return {Kind::TouchCancel, p, finger, Key::None, {}};
    }
    static InputEvent ReleaseAll() { return {Kind::ReleaseAll, {}, 0, Key::None, {}}; }
};

}  // namespace engine
