#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys the game and its tools can ask about. Escape doubles as the phone's back key.
enum class Key : int {
    None = 0,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The key's name as scripts and logs spell it ("Escape", "LeftArrow", "A", "Alpha1", "F5").
std::string_view KeyName(Key key);
// Case-insensitive; also takes the short forms "esc", "enter", "left", "right", "up", "down",
// "shift", "ctrl", "alt" and a single letter or digit. Empty when the name is unknown.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
