#include "engine/host/HeadlessHost.hpp"

#include <atomic>

#include "engine/core/World.hpp"
#include "engine/host/Game.hpp"

namespace engine {
namespace {
std::atomic<bool> g_quitRequested{false};
}

void RequestQuit() {
    g_quitRequested = true;
}
bool QuitRequested() {
    return g_quitRequested;
}
void ClearQuitRequest() {
    g_quitRequested = false;
}

int HeadlessHost::Run(Game& game, int frames) {
    ClearQuitRequest();
    World world(clock_);
    game.Start(world);
    for (int i = 0; i < frames && !QuitRequested(); ++i) {
        clock_.Advance(frameDelta_);
        world.Frame(frameDelta_);
    }
    game.Quit();
    return 0;
}

}  // namespace engine
