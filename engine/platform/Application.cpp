/*
 * Keeps two process-wide values, a replacement identifier and the quit callback, and consults them
 * at each call, so a change takes effect from the next call on. Neither is locked.
 */
#include "engine/platform/Application.hpp"

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/platform/BuildSettings.hpp"

namespace engine {
namespace {

std::string& IdentifierOverride() {
    // A function-local static is built on first use, so it is ready even for a caller running
    // during another file's static initialisation.
    static std::string value;
    return value;
}

std::function<void()>& QuitHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

std::string Application::identifier() {
    const std::string& overridden = IdentifierOverride();
    return overridden.empty() ? std::string(BuildSettings::applicationId()) : overridden;
}

void Application::OverrideIdentifier(std::string identifier) {
    IdentifierOverride() = std::move(identifier);
}

void Application::Quit() {
    // A copy: the handler may install another while it runs.
    const std::function<void()> handler = QuitHandler();
    if (!handler) {
        Log::Warning("Application::Quit: no quit handler is installed; the host installs one at start-up");
        return;
    }
    handler();
}

void Application::SetQuitHandler(std::function<void()> handler) {
    QuitHandler() = std::move(handler);
}

}  // namespace engine
