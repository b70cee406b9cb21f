/*
 * Holds the quit flag, the first failure and the target frame rate as process-wide state that
 * other code sets and a host reads.
 */
#include <atomic>
#include <mutex>

#include "engine/host/Game.hpp"

namespace engine {
namespace {
std::atomic<bool> g_quitRequested{false};
std::atomic<int> g_targetFrameRate{kDefaultTargetFrameRate};
std::mutex g_failureLock;
std::optional<std::string> g_failure;
}  // namespace

void RequestQuit() {
    g_quitRequested = true;
}
bool QuitRequested() {
    return g_quitRequested;
}
// Also forgets the previous run's failure, so it belongs before any start-up work that may call
// FailRun, whose message it would drop.
void ClearQuitRequest() {
    g_quitRequested = false;
    std::lock_guard lock(g_failureLock);
    g_failure.reset();
}

void FailRun(std::string message) {
    {
        std::lock_guard lock(g_failureLock);
        if (!g_failure)
            g_failure = std::move(message);
    }
    RequestQuit();
}

std::optional<std::string> RunFailure() {
    std::lock_guard lock(g_failureLock);
    return g_failure;
}

void SetTargetFrameRate(int framesPerSecond) {
    g_targetFrameRate = framesPerSecond;
}
int TargetFrameRate() {
    return g_targetFrameRate;
}

}  // namespace engine
