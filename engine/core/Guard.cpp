/*
 * Writes one error-level log line naming the object, the hook and the failure.
 */
#include "engine/core/Guard.hpp"

#include <fmt/format.h>

namespace engine {

void LogGuardedFailure(std::string_view who, std::string_view hook, const char* what) {
    Log::Error(fmt::format("{}: {} failed: {}", who, hook, what));
}

}  // namespace engine
