/*
 * Writes a crash report from inside a signal handler, using state prepared beforehand in one
 * global structure. Start fills fixed buffers, warms up the unwinder and installs OnFatalSignal,
 * which claims the report for one thread, writes the file and hands the signal to the disposition
 * that was there before. An uncaught exception takes a detour: OnTerminate stores its message,
 * then the abort that follows raises SIGABRT and enters the same handler. Stop puts the earlier
 * handlers back and forgets the folder and the message.
 */
#include "engine/platform/CrashReporter.hpp"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <system_error>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/platform/SignalSafeWriter.hpp"

namespace engine {
namespace {

constexpr std::size_t kPathCapacity = 4096;
// Room left in a path for "/.crash-<seconds>-<pid>.txt.tmp".
constexpr std::size_t kFileNameRoom = 64;
// Includes the terminating NUL, so at most 63 characters of the version are kept.
constexpr std::size_t kVersionCapacity = 64;
constexpr std::size_t kExceptionCapacity = 512;
constexpr int kMaxFrames = 64;
constexpr std::size_t kAltStackSize = 64 * 1024;

// Read by the handler, so nothing here may allocate or be resized once the handlers are in.
struct ReporterState {
    char directory[kPathCapacity] = {};
    std::size_t directoryLength = 0;
    char version[kVersionCapacity] = {};
    std::size_t versionLength = 0;
    std::size_t appIdLength = 0;
    std::atomic<bool> debug{false};
    bool installed = false;
    // Entry i belongs to kSignals[i]; installing and restoring both rely on that pairing.
    struct sigaction previous[CrashReporter::kSignals.size()] = {};
    bool terminateInstalled = false;
    std::terminate_handler previousTerminate = nullptr;
    char exception[kExceptionCapacity] = {};
    // Stored after the text has been copied; zero means there is no exception to report.
    std::atomic<std::size_t> exceptionLength{0};
    // Kernel id of the thread that claimed the report, or 0 while nobody has.
    std::atomic<long> handlingThread{0};
};

ReporterState g_state;
// An alternate stack belongs to a single thread, so this one serves the thread that calls Start.
alignas(16) char g_altStack[kAltStackSize];

std::string_view SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGABRT:
            return "SIGABRT";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        default:
            return "?";
    }
}

// A NUL-terminated path built without allocation; cut (and marked failed) when it cannot fit.
class PathBuilder final {
public:
    // The + 1 keeps a byte free for the NUL, so the path stays terminated even when it is cut.
    PathBuilder& Text(std::string_view text) {
        for (char c : text) {
            if (length_ + 1 >= kPathCapacity) {
                failed_ = true;
                break;
            }
            path_[length_++] = c;
        }
        path_[length_] = '\0';
        return *this;
    }
    PathBuilder& Decimal(std::int64_t value) {
        char digits[SignalSafeWriter::kDecimalCapacity];
        return Text(std::string_view(digits, SignalSafeWriter::FormatDecimal(value, digits)));
    }
    const char* c_str() const { return path_; }
    bool failed() const { return failed_; }

private:
    char path_[kPathCapacity] = {};
    std::size_t length_ = 0;
    bool failed_ = false;
};

void WriteReport(int fd, int signal, const siginfo_t* info, std::int64_t seconds) {
    {
        // The inner scope ends this writer before backtrace_symbols_fd writes to the same
        // descriptor directly.
        SignalSafeWriter out(fd);
        out.Text("Wuxing TD crash report").Line();
        out.Text("signal: ").Decimal(signal).Text(" (").Text(SignalName(signal)).Text(")").Line();
        if (info != nullptr) {
            out.Text("code: ").Decimal(info->si_code).Line();
            // A positive code means the kernel raised the signal for a fault, and si_addr is
            // meaningful; otherwise a process sent it. On Linux the address and the sender share
            // storage, so only the matching one may be read.
            if (info->si_code > 0)
                out.Text("address: ").Hex(reinterpret_cast<std::uintptr_t>(info->si_addr)).Line();
            else
                out.Text("sent by pid: ").Decimal(info->si_pid).Line();
        }
        out.Text("version: ").Text(std::string_view(g_state.version, g_state.versionLength)).Line();
        out.Text("app id length: ").Decimal(static_cast<std::int64_t>(g_state.appIdLength)).Line();
        out.Text("pid: ").Decimal(::getpid()).Line();
        out.Text("time: ").Decimal(seconds).Line();
        const std::size_t exceptionLength = g_state.exceptionLength.load();
        if (exceptionLength > 0)
            out.Text("exception: ").Text(std::string_view(g_state.exception, exceptionLength)).Line();
        out.Text("backtrace:").Line();
    }
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    SignalSafeWriter(fd).Text("end of report").Line();
}

void WriteReportFile(int signal, const siginfo_t* info) {
    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t seconds = now.tv_sec;
    const std::string_view directory(g_state.directory, g_state.directoryLength);

    PathBuilder target;
    target.Text(directory).Text("/crash-").Decimal(seconds).Text("-").Decimal(::getpid()).Text(".txt");
    PathBuilder temporary;
    temporary.Text(directory)
        .Text("/.crash-")
        .Decimal(seconds)
        .Text("-")
        .Decimal(::getpid())
        .Text(".txt.tmp");
    if (!target.failed() && !temporary.failed()) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            WriteReport(fd, signal, info, seconds);
            // Syncing before the rename keeps the final name from appearing ahead of the contents.
            // If either the sync or the close fails, the temporary file is removed instead.
            const bool synced = ::fsync(fd) == 0;
            const bool closed = ::close(fd) == 0;
            if (synced && closed)
                ::rename(temporary.c_str(), target.c_str());
            else
                ::unlink(temporary.c_str());
        }
    }
    if (g_state.debug.load())
        WriteReport(STDERR_FILENO, signal, info, seconds);
}

void RestorePreviousDispositions() {
    for (std::size_t i = 0; i < CrashReporter::kSignals.size(); ++i)
        ::sigaction(CrashReporter::kSignals[i], &g_state.previous[i], nullptr);
}

// With the dispositions found at Start back in place: a signal that was sent (kill, raise,
// abort) is sent again; a fault returns, runs the faulting instruction again and faults anew.
// The signal is blocked while its handler runs, so a re-raised one arrives after the return.
void PassOn(int signal, const siginfo_t* info) {
    RestorePreviousDispositions();
    if (info == nullptr || info->si_code <= 0)
        ::raise(signal);
}

void OnFatalSignal(int signal, siginfo_t* info, void*) {
    // A handler that returns goes back to interrupted code, which must find errno as it left it.
    const int savedErrno = errno;
    const long self = ::syscall(SYS_gettid);
    long expected = 0;
    // The first thread to swap 0 for its own id writes the report. On failure, expected receives
    // the owner's id, which tells a crash on another thread from a second signal on this one.
    if (!g_state.handlingThread.compare_exchange_strong(expected, self)) {
        if (expected != self) {
            // Another thread is writing its report and will end the process: let it finish.
            struct timespec pause = {0, 50 * 1000 * 1000};
            // 100 pauses of 50 ms wait about five seconds at most, so a stuck report cannot hold
            // this thread for ever.
            for (int i = 0; i < 100; ++i)
                ::nanosleep(&pause, nullptr);
        }
        // Otherwise the report itself crashed: give up on it and pass the signal on.
        PassOn(signal, info);
        errno = savedErrno;
        return;
    }
    WriteReportFile(signal, info);
    PassOn(signal, info);
    errno = savedErrno;
}

void RecordException(std::string_view text) {
    const std::size_t length = text.size() < kExceptionCapacity ? text.size() : kExceptionCapacity;
    for (std::size_t i = 0; i < length; ++i)
        g_state.exception[i] = text[i];
    // The length goes last, so a handler that sees it non-zero finds the text in place. The text
    // has no NUL and is read by length, which lets it fill all 512 bytes.
    g_state.exceptionLength.store(length);
}

[[noreturn]] void OnTerminate() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            // Rethrowing is the way to reach the object behind an exception_ptr; the catch clauses
            // then sort out whether it has a message.
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            RecordException(e.what());
        } catch (...) {
            RecordException("an exception that is not a std::exception");
        }
    } else {
        RecordException("std::terminate without an active exception");
    }
    // The previous handler (the runtime's prints the exception) ends in abort, whose SIGABRT
    // writes the report with the message recorded above.
    if (g_state.previousTerminate != nullptr)
        g_state.previousTerminate();
    // Reached when there was no previous handler or it returned; a terminate handler must not
    // return.
    std::abort();
}

void UseAlternateStack() {
    // A stack overflow leaves no stack to run the handler on. Keep a stack someone else (a
    // sanitizer) already gave this thread.
    stack_t current = {};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0)
        return;
    stack_t ours = {};
    ours.ss_sp = g_altStack;
    ours.ss_size = sizeof(g_altStack);
    ::sigaltstack(&ours, nullptr);
}

// Copies all of the text or nothing: text that leaves no room for the NUL is refused and the
// target stays as it was. With a capacity of 64, 63 characters fit and 64 do not.
bool CopyInto(char* target, std::size_t capacity, std::size_t& length, std::string_view text) {
    if (text.size() >= capacity)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        target[i] = text[i];
    target[text.size()] = '\0';
    length = text.size();
    return true;
}

}  // namespace

void CrashReporter::SetDebugMode(bool on) {
    g_state.debug.store(on);
}

bool CrashReporter::Start(std::string_view appId, const std::string& dataDirectory,
                          std::string_view version) {
    if (dataDirectory.empty()) {
        Log::Warning("crash reporter: no data directory to write reports to; not started");
        return false;
    }
    const std::string folder = dataDirectory + "/crash";
    // Checked here because the handler could no longer report the problem usefully. A folder of
    // 4031 bytes passes (4031 + 64 = 4095), one of 4032 is refused.
    if (folder.size() + kFileNameRoom >= kPathCapacity) {
        Log::Warning(fmt::format(
            "crash reporter: the report folder's path is too long ({} bytes); not started", folder.size()));
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error for create_directories. The second test reuses the error
    // code, so the message below falls back to "not a directory" only when the system gave no
    // reason.
    if (error || !std::filesystem::is_directory(folder, error)) {
        Log::Warning(fmt::format("crash reporter: cannot make the report folder {}: {}; not started", folder,
                                 error ? error.message() : "not a directory"));
        return false;
    }

    // The length check above guarantees that this copy fits, so its result is not needed.
    CopyInto(g_state.directory, kPathCapacity, g_state.directoryLength, folder);
    if (!CopyInto(g_state.version, kVersionCapacity, g_state.versionLength, version))
        CopyInto(g_state.version, kVersionCapacity, g_state.versionLength,
                 version.substr(0, kVersionCapacity - 1));
    g_state.appIdLength = appId.size();
    g_state.handlingThread.store(0);

    // backtrace() loads the unwinder on its first call, which allocates: do it here, not in the
    // handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    UseAlternateStack();

    // Installing twice would save OnFatalSignal as its own predecessor, and passing a signal on
    // would then lead back here instead of ending the process.
    if (!g_state.installed) {
        struct sigaction action = {};
        action.sa_sigaction = OnFatalSignal;
        // SA_SIGINFO supplies the code, address and sender; SA_ONSTACK moves the handler to the
        // alternate stack.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        // With an empty mask only the signal being handled is blocked, so a different fatal signal
        // raised while reporting can still enter OnFatalSignal and be passed on.
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            ::sigaction(kSignals[i], &action, &g_state.previous[i]);
        g_state.installed = true;
    }
    Log::Debug("crash reporter started");
    return true;
}

void CrashReporter::EnableUnhandledExceptionHandler() {
    // A second set_terminate would return OnTerminate itself as the previous handler, and it would
    // then call itself without end.
    if (g_state.terminateInstalled)
        return;
    g_state.previousTerminate = std::set_terminate(OnTerminate);
    g_state.terminateInstalled = true;
}

void CrashReporter::Stop() {
    if (g_state.terminateInstalled) {
        std::set_terminate(g_state.previousTerminate);
        g_state.previousTerminate = nullptr;
        g_state.terminateInstalled = false;
    }
    if (g_state.installed) {
        RestorePreviousDispositions();
        g_state.installed = false;
    }
    // The version and the debug switch keep their values; a later Start overwrites the version but
    // leaves the switch alone.
    g_state.directoryLength = 0;
    g_state.directory[0] = '\0';
    g_state.exceptionLength.store(0);
}

bool CrashReporter::IsStarted() {
    return g_state.installed;
}

std::string CrashReporter::reportDirectory() {
    return std::string(g_state.directory, g_state.directoryLength);
}

}  // namespace engine
