/*
 * Translates SDL events into the engine's InputEvents and hands them to Push. HandleEvent picks
 * the branch by event type, drops what the engine has no use for, and relies on the helpers for
 * buttons, keys, coordinates and finger ids. Both coordinate conversions go through ScaleOf, which
 * reads the sizes of the event's window or falls back to those given to SetScreenSize. The finger
 * table is the one state carried between events: a finger-down adds an entry, and a finger-up or
 * the loss of focus removes it.
 */
#include "engine/input/SdlInputSource.hpp"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle is 2, so
// the index cannot be had by subtracting one. Other buttons give -1, which HandleEvent drops.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Works from the keycode, so letters follow the user's keyboard layout rather than the physical
// position. The scancode is consulted first only for the Back key, which then acts as Escape
// whatever keycode it carries. Keys without a counterpart give Key::None.
Key KeyOf(const SDL_Keysym& keysym) {
    if (keysym.scancode == SDL_SCANCODE_AC_BACK)
        return Key::Escape;
    const SDL_Keycode sym = keysym.sym;
    // The three range mappings need the Key enumerators A to Z, Alpha0 to Alpha9 and F1 to F12 to
    // be consecutive and in SDL's order. SDLK_c, for example, becomes Key::A + 2.
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_INSERT:
            return Key::Insert;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            return Key::None;
    }
}

bool IsIndirect(SDL_TouchID device) {
    // SDL's touch registry exists only once video is up; synthetic events come without it.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

void SdlInputSource::SetScreenSize(int width, int height) {
    // At least 1, so that the fallback sizes in ScaleOf are never zero or negative.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

SdlInputSource::WindowScale SdlInputSource::ScaleOf(std::uint32_t windowId) const {
    SDL_Window* window =
        windowId != 0 && SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
    // Without a window, points and pixels are taken to be the same size, hence both scales of 1.
    if (!window) {
        const auto w = static_cast<float>(width_);
        const auto h = static_cast<float>(height_);
        return {h, 1.0f, 1.0f, w, h};
    }
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    SDL_GetWindowSizeInPixels(window, &pixelsW, &pixelsH);
    // The point sizes are divisors below, so a zero size must not get through.
    pointsW = std::max(1, pointsW);
    pointsH = std::max(1, pointsH);
    pixelsW = std::max(1, pixelsW);
    pixelsH = std::max(1, pixelsH);
    // On a high-density display a window of 800 by 600 points may have 1600 by 1200 pixels; both
    // scales are then 2.
    return {static_cast<float>(pointsH), static_cast<float>(pixelsW) / static_cast<float>(pointsW),
            static_cast<float>(pixelsH) / static_cast<float>(pointsH), static_cast<float>(pixelsW),
            static_cast<float>(pixelsH)};
}

Vector2 SdlInputSource::MouseToScreen(std::uint32_t windowId, int x, int y) const {
    // The top row of the window is the highest pixel row, height - 1.
    const WindowScale s = ScaleOf(windowId);
    // The flip is done in points, before scaling, because y is in points. With 720 rows and a
    // scale of 1, y = 0 becomes 719 and y = 719 becomes 0.
    return {static_cast<float>(x) * s.scaleX, (s.pointsHigh - 1.0f - static_cast<float>(y)) * s.scaleY};
}

Vector2 SdlInputSource::FingerToScreen(std::uint32_t windowId, float x, float y) const {
    const WindowScale s = ScaleOf(windowId);
    // SDL gives finger positions as fractions of the window, so they are multiplied by the pixel
    // size directly and the point scale plays no part. In a window 720 pixels high, y = 0.25
    // becomes 540.
    return {x * s.pixelsWide, (1.0f - y) * s.pixelsHigh};
}

int SdlInputSource::FingerId(std::int64_t device, std::int64_t sdlFinger, bool create) {
    // The device is part of the match because finger ids from two touch devices may coincide.
    for (const Finger& f : fingers_)
        if (f.device == device && f.sdlFinger == sdlFinger)
            return f.id;
    // A move or lift of a finger that is not in the table has no touch to belong to.
    if (!create)
        return -1;
    int id = 0;
    // Ids freed by lifted fingers are used again: with 0 and 2 held, the next finger gets 1.
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
        ++id;
    fingers_.push_back({device, sdlFinger, id});
    return id;
}

void SdlInputSource::ForgetFinger(int id) {
    std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

void SdlInputSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Push(InputEvent::MouseMove(
                    MouseToScreen(event.motion.windowID, event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonIndex(event.button.button);
            // Touch-made clicks are dropped here because the same contact also arrives as finger
            // events.
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0)
                break;
            const Vector2 p = MouseToScreen(event.button.windowID, event.button.x, event.button.y);
            Push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(p, button)
                                                   : InputEvent::MouseUp(p, button));
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                break;
            // SDL negates the wheel values when the system scrolls in the flipped direction;
            // multiplying by -1 undoes that, so a given sign means the same on every setup.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Push(InputEvent::Wheel({event.wheel.preciseX * flip, event.wheel.preciseY * flip}));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats key-down events while a key is held; only the first may count as a
            // press.
            if (event.key.repeat != 0)
                break;
            const Key key = KeyOf(event.key.keysym);
            if (key != Key::None)
                Push(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
            break;
        }
        case SDL_TEXTINPUT:
            Push(InputEvent::Text(event.text.text));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            // SDL_MOUSE_TOUCHID marks touches that SDL makes up from the mouse, which would
            // otherwise report one click twice.
            if (f.touchId == SDL_MOUSE_TOUCHID || IsIndirect(f.touchId))
                break;
            // Only a finger-down may create an entry. Moves and lifts must find an existing one,
            // or the event is dropped.
            const int id = FingerId(f.touchId, f.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0)
                break;
            const Vector2 p = FingerToScreen(f.windowID, f.x, f.y);
            if (event.type == SDL_FINGERDOWN) {
                Push(InputEvent::TouchDown(id, p));
            } else if (event.type == SDL_FINGERMOTION) {
                Push(InputEvent::TouchMove(id, p));
            } else {
                Push(InputEvent::TouchUp(id, p));
                // The id is released only once the finger has lifted, so no other finger can take
                // it while the touch lasts.
                ForgetFinger(id);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Push(InputEvent::ReleaseAll());
                // The table is emptied along with the release. A finger still on the screen is
                // then unknown, so its later moves and its lift are ignored until it touches down
                // again.
                fingers_.clear();
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
