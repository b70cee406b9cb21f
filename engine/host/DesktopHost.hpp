#pragma once

#include <string>

namespace engine {

class Game;

struct DesktopOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Wuxing TD";
    int frames = -1;              // stop after this many frames; -1: until quit
    std::string screenshotPath;   // when set, the last frame is written there as a PNG
    std::string inputScriptPath;  // when set, input comes from this script instead of the devices
};

// Runs the game in an SDL window with an OpenGL 3.3 core context: polls events (every one goes
// to the event listeners first), runs a world frame with the real elapsed time, draws it, and
// waits to hold TargetFrameRate(). Focus changes go to Game::FocusChanged; closing the window
// or pressing Escape (the back key) ends the run after the frame in which the game saw it.
//
// Without a display, SDL_VIDEODRIVER=offscreen gives a hidden window drawn by Mesa through EGL
// (tests and screenshots on CI).
class DesktopHost final {
public:
    explicit DesktopHost(DesktopOptions options) : options_(std::move(options)) {}

    // Returns the exit code: 0, or 1 when the window, the context or the game's start failed, or
    // the screenshot could not be written.
    int Run(Game& game);

private:
    DesktopOptions options_;
};

}  // namespace engine
