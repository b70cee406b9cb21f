#include <atomic>

#include "engine/host/Game.hpp"

namespace engine {
namespace {
std::atomic<bool> g_quitRequested{false};
std::atomic<int> g_targetFrameRate{kDefaultTargetFrameRate};
}  // namespace

void RequestQuit() {
    g_quitRequested = true;
}
bool QuitRequested() {
    return g_quitRequested;
}
void ClearQuitRequest() {
    g_quitRequested = false;
}

void SetTargetFrameRate(int framesPerSecond) {
    g_targetFrameRate = framesPerSecond;
}
int TargetFrameRate() {
    return g_targetFrameRate;
}

}  // namespace engine
