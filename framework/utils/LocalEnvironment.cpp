/*
 * Supplies the time, zone offset and locale name through one replaceable environment that falls
 * back to the operating system's while no override is installed; a hook registered at static
 * initialisation lets a reset remove the override.
 */
#include "framework/utils/LocalEnvironment.hpp"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include "engine/core/StaticResets.hpp"

namespace GameLib::Utils {
namespace {

// Not owned: only the address is kept, and null selects the system environment.
std::atomic<const LocalEnvironment*> g_override{nullptr};

}  // namespace

const LocalEnvironment& LocalEnvironment::Current() {
    static const SystemEnvironment system;
    const LocalEnvironment* installed = g_override.load(std::memory_order_acquire);
    return installed ? *installed : system;
}

void LocalEnvironment::Override(const LocalEnvironment* environment) {
    g_override.store(environment, std::memory_order_release);
}

std::chrono::system_clock::time_point SystemEnvironment::Now() const {
    return std::chrono::system_clock::now();
}

std::int64_t SystemEnvironment::UtcOffsetSeconds(std::int64_t utcSeconds) const {
    static const bool zoneRead = [] {
        tzset();  // localtime_r need not read TZ by itself
        return true;
    }();
    (void)zoneRead;
    const std::time_t when = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // An instant that cannot be converted gets offset 0, as if the zone were UTC.
    if (!localtime_r(&when, &local))
        return 0;
    // Seconds east of UTC: a zone at UTC+8 gives 28800.
    return static_cast<std::int64_t>(local.tm_gmtoff);
}

std::string SystemEnvironment::LocaleName() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty is passed over: with LC_ALL empty, LC_MESSAGES unset
        // and LANG=ja_JP the result is ja_JP.
        if (value && *value)
            return value;
    }
    return "C";
}

}  // namespace GameLib::Utils

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::FrameworkCore, "GameLib::Utils::LocalEnvironment",
                                   [] { GameLib::Utils::LocalEnvironment::Override(nullptr); });

}  // namespace
