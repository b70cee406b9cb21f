#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputSource.hpp"
#include "engine/math/Vector2.hpp"

union SDL_Event;

namespace engine {

// The desktop's input: the host hands every SDL event it polls to HandleEvent, then calls
// BeginFrame before the world's frame. Window coordinates (top-left origin, in points) become
// screen pixels with the origin at the bottom-left. Mouse events that SDL makes up from touches
// are ignored, and so are touchpad fingers (they also move the mouse), so touches are only
// contacts on a touch screen. Losing the window's focus releases everything held.
class SdlInputSource final : public InputSource {
public:
    SdlInputSource() = default;

    // Events that are not input are ignored.
    void HandleEvent(const SDL_Event& event);

    // The drawable's size in pixels for events that name no window of this process (synthetic
    // events in tests); events of a real window use that window's own sizes.
    void SetScreenSize(int width, int height);

private:
    struct Finger {
        std::int64_t device;
        std::int64_t sdlFinger;
        int id;
    };
    struct WindowScale {
        float pointsHigh;
        float scaleX;
        float scaleY;
        float pixelsWide;
        float pixelsHigh;
    };

    WindowScale ScaleOf(std::uint32_t windowId) const;
    Vector2 MouseToScreen(std::uint32_t windowId, int x, int y) const;
    Vector2 FingerToScreen(std::uint32_t windowId, float x, float y) const;
    // The small finger id for an SDL finger; a new one takes the lowest free id.
    int FingerId(std::int64_t device, std::int64_t sdlFinger, bool create);
    void ForgetFinger(int id);

    int width_ = 1280;
    int height_ = 720;
    std::vector<Finger> fingers_;
};

}  // namespace engine
