#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"

namespace engine {

void LogGuardedFailure(std::string_view who, std::string_view hook, const char* what);

// Runs a callback the engine makes on the game's behalf (a lifecycle hook, a pointer
// handler, a tween callback, a queued action). A failure is logged at error level with the
// object's name and swallowed, so one faulty object cannot stop the frame.
template <class F>
bool Guarded(std::string_view who, std::string_view hook, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        LogGuardedFailure(who, hook, e.what());
    } catch (...) {
        LogGuardedFailure(who, hook, "unknown exception");
    }
    return false;
}

// The same for an object's hook; the name is only built when something failed, since
// this wraps every Update of every object.
template <class F>
bool Guarded(const Object& who, std::string_view hook, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        LogGuardedFailure(who.DebugName(), hook, e.what());
    } catch (...) {
        LogGuardedFailure(who.DebugName(), hook, "unknown exception");
    }
    return false;
}

}  // namespace engine
