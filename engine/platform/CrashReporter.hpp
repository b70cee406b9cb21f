#pragma once

#include <array>
#include <csignal>
#include <string>
#include <string_view>

namespace engine {

// The crash-report service of this build: on a fatal signal it writes a report file and lets
// the signal take its course. A report holds the signal (and the faulting address or the
// sender), the version, the length of the reporter's application identifier (never the
// identifier itself), the message of an uncaught exception when one ended the run, and a
// backtrace. Reports go to "<data directory>/crash/crash-<unix seconds>-<pid>.txt", written
// beside it first and renamed into place, so a report is either whole or absent.
//
// Everything the handler needs is prepared in Start; the handler itself only uses
// async-signal-safe calls (open, write, fsync, rename, and backtrace, preloaded at Start).
// After the report it restores the disposition found at Start and re-raises (a fault returns
// and faults again), so a debugger, a sanitizer or the default core dump still sees the signal.
//
// Start, Stop and the switches are for the main thread at start-up and shut-down.
class CrashReporter final {
public:
    CrashReporter() = delete;

    static constexpr std::array<int, 5> kSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

    // Debug mode also copies each report to standard error.
    static void SetDebugMode(bool on);
    // Installs the handlers. `dataDirectory` is the persistent-data directory; the reports'
    // folder under it is made here. False (logged, nothing installed) when the folder cannot be
    // made or its path is too long. Starting again keeps the handlers and takes the new values.
    static bool Start(std::string_view appId, const std::string& dataDirectory, std::string_view version);
    // Also reports the run's end by an uncaught exception, with the exception's message; the
    // terminate handler found before still runs afterwards.
    static void EnableUnhandledExceptionHandler();
    // Puts back the dispositions and the terminate handler found at Start.
    static void Stop();

    static bool IsStarted();
    // "<data directory>/crash", or empty before Start.
    static std::string reportDirectory();
};

}  // namespace engine
