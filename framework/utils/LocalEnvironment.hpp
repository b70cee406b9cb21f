#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace GameLib::Utils {

// The device's clock, time zone and language as the utility functions see them. The system's
// by default; tests install their own with Override.
class LocalEnvironment {
public:
    virtual ~LocalEnvironment() = default;

    // The true time now, in UTC.
    virtual std::chrono::system_clock::time_point Now() const = 0;
    // The local zone's offset from UTC, in seconds, at the given instant (seconds since
    // 1970-01-01 00:00 UTC); positive east of Greenwich, daylight saving included.
    virtual std::int64_t UtcOffsetSeconds(std::int64_t utcSeconds) const = 0;
    // The system language's locale name, as in "zh_TW.UTF-8", "ja_JP" or "C".
    virtual std::string LocaleName() const = 0;

    // The environment in force: the one installed with Override, else the system's.
    static const LocalEnvironment& Current();
    // Installs an environment (tests); nullptr restores the system's. The caller keeps it alive
    // while it is installed.
    static void Override(const LocalEnvironment* environment);
};

// The operating system's clock, time zone (TZ, /etc/localtime) and locale (LC_ALL,
// LC_MESSAGES, LANG, in that order of precedence).
class SystemEnvironment final : public LocalEnvironment {
public:
    std::chrono::system_clock::time_point Now() const override;
    std::int64_t UtcOffsetSeconds(std::int64_t utcSeconds) const override;
    std::string LocaleName() const override;
};

}  // namespace GameLib::Utils
