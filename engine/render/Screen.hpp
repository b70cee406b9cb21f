#pragma once

namespace engine {

// The size in pixels of what the current render scene draws to (the window's drawable, or the
// null backend's nominal 1280x720). Screen coordinates have their origin at the bottom-left.
class Screen final {
public:
    static int width();
    static int height();
};

}  // namespace engine
