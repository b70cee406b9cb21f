#pragma once

#include <optional>
#include <string>

namespace engine {

class World;

// What a host runs: the game builds its first scene in Start and hears about focus and quit.
class Game {
public:
    virtual ~Game() = default;
    // Called once, before the first frame, with the world of the first scene.
    virtual void Start(World& world) = 0;
    // The window gained or lost focus.
    virtual void FocusChanged(bool hasFocus) { (void)hasFocus; }
    // The application is quitting (window closed, the back key, or a frame limit reached);
    // runs before the world is torn down.
    virtual void Quit() {}
};

// Any code may ask the host to end the run after the current frame.
void RequestQuit();
bool QuitRequested();
void ClearQuitRequest();

// A failure that ends the run: the host stops after the current frame, shows the message (the
// terminal, and a dialog where there is a desktop) and exits non-zero. For start-up work that
// runs over several frames, where an exception would only be logged. The first failure counts.
void FailRun(std::string message);
std::optional<std::string> RunFailure();

// The frame rate the desktop host paces to: 30 unless the game sets another; 0 or less runs
// unpaced. The headless host never paces.
inline constexpr int kDefaultTargetFrameRate = 30;
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

}  // namespace engine
