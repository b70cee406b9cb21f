/*
 * Crashes forked child processes on purpose and checks the report each leaves behind and how it
 * died. The parent makes the temporary folder, the child starts the reporter there and then
 * crashes, and the parent waits for it before it reads the folder. Forking keeps the deadly signal
 * and the child's handlers out of the test process. Two tests run the reporter in the test process
 * instead, one for a failed start and one for stopping, since neither needs a crash.
 */
#include "engine/platform/CrashReporter.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempDir.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The report may give only the length, and ExpectCompleteReport looks for 24, so change the two
// together.
constexpr const char* kAppId = "secret-crash-app-id-0042";  // 24 characters
constexpr const char* kVersion = "9.8.7";
// Exit codes of a child that did not die the way the test wanted.
constexpr int kStartFailed = 3;
// Reached only when the crash did not end the child; the test then sees a normal exit with code 4
// instead of a signal.
constexpr int kSurvived = 4;

// The sanitizer build installs its own handlers for some of these signals. A child that wants
// the default fate of a signal puts the default disposition back before the reporter starts,
// so the reporter's "previous disposition" is the default one and the child dies by the signal.
void UseDefaultDispositions() {
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (int signal : CrashReporter::kSignals)
        ::sigaction(signal, &fallback, nullptr);
}

class CrashReporterTest : public ::testing::Test {
protected:
    // Runs `crash` in a forked child with the reporter started; returns the wait status. The
    // child has an alarm as a deadline, so a hung child fails the test by SIGALRM.
    int RunCrashingChild(const std::function<void()>& crash, bool debugMode = false,
                         const std::string& stderrPath = {}) {
        // The child gets a copy of the parent's memory, so the crash function, what it captured
        // and the folder path all stay valid there.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(30);
            // Deliberate crashes should leave no core files behind.
            const struct rlimit noCore = {0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            if (!stderrPath.empty()) {
                // Standard error is swapped before the reporter starts, so whatever it writes
                // there lands in the file.
                const int fd = ::open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                ::dup2(fd, STDERR_FILENO);
            }
            UseDefaultDispositions();
            CrashReporter::SetDebugMode(debugMode);
            CrashReporter::EnableUnhandledExceptionHandler();
            // _exit ends the child on the spot. A return or a plain exit would let it run the test
            // framework's remaining work, destructors or exit handlers a second time.
            if (!CrashReporter::Start(kAppId, dataDir_, kVersion))
                ::_exit(kStartFailed);
            crash();
            ::_exit(kSurvived);
        }
        int status = 0;
        // Blocks until the child has ended, so the report is no longer being written when the
        // caller reads it.
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        return status;
    }

    std::vector<fs::path> FilesInReportFolder() const {
        std::vector<fs::path> files;
        const fs::path folder = fs::path(dataDir_) / "crash";
        // Iterating over a missing folder would throw; this way it simply counts as no files.
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                files.push_back(entry.path());
        return files;
    }

    // The one report the child left; fails the test when there is not exactly one file.
    std::string OnlyReport() const {
        // A leftover partial file next to the report would make the count 2 and fail here.
        const std::vector<fs::path> files = FilesInReportFolder();
        EXPECT_EQ(files.size(), 1u) << "the report folder should hold one finished report and nothing else";
        if (files.size() != 1)
            return {};
        const std::string name = files[0].filename().string();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(name.rfind("crash-", 0), 0u) << name;
        // The length is tested first because size() - 4 would wrap around for a shorter name.
        EXPECT_TRUE(name.size() > 4 && name.substr(name.size() - 4) == ".txt") << name;
        return ReadFile(files[0]);
    }

    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Must stay above dataDir_, which is initialised from it.
    wx_test::TempDir folder_{"crash-test"};
    const std::string dataDir_ = folder_.path();
};

// What every report holds, whatever ended the process.
void ExpectCompleteReport(const std::string& report, int signal, const std::string& signalName) {
    // The line break is part of the search, so the whole line has to end there. On Linux a
    // segmentation fault gives "signal: 11 (SIGSEGV)".
    EXPECT_NE(report.find("signal: " + std::to_string(signal) + " (" + signalName + ")\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find(std::string("version: ") + kVersion + "\n"), std::string::npos) << report;
    EXPECT_NE(report.find("app id length: 24\n"), std::string::npos) << report;
    EXPECT_EQ(report.find(kAppId), std::string::npos) << "the identifier itself must never be written";
    const std::size_t trace = report.find("backtrace:\n");
    const std::size_t end = report.find("end of report\n");
    // A failed ASSERT leaves only this function; the calling test goes on. Here it keeps npos out
    // of the sum below.
    ASSERT_NE(trace, std::string::npos) << report;
    ASSERT_NE(end, std::string::npos) << report;
    EXPECT_GT(end, trace + std::string("backtrace:\n").size()) << "the backtrace should have frames";
}

struct RaisedSignal {
    int signal;
    const char* name;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const RaisedSignal& c, std::ostream* os) {
    *os << c.name;
}

class CrashReporterSignalTest : public CrashReporterTest,
                                public ::testing::WithParamInterface<RaisedSignal> {};

TEST_P(CrashReporterSignalTest, AChildKilledByTheSignalLeavesAReportAndStillDiesByIt) {
    const RaisedSignal param = GetParam();
    // The child must die by the signal even though the reporter caught it: the report is written
    // first, then the signal takes its normal course. If it exits instead, the message shows 3 for
    // a failed start or 4 for a survived crash.
    const int status = RunCrashingChild([&] { ::raise(param.signal); });
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WTERMSIG(status), param.signal);
    const std::string report = OnlyReport();
    ExpectCompleteReport(report, param.signal, param.name);
    // raise() sends the signal: the report names the sender, not a faulting address.
    EXPECT_NE(report.find("sent by pid: "), std::string::npos) << report;
}

// The last argument names each case after its signal, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(FatalSignals, CrashReporterSignalTest,
                         ::testing::Values(RaisedSignal{SIGSEGV, "SIGSEGV"}, RaisedSignal{SIGABRT, "SIGABRT"},
                                           RaisedSignal{SIGBUS, "SIGBUS"}, RaisedSignal{SIGFPE, "SIGFPE"},
                                           RaisedSignal{SIGILL, "SIGILL"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CrashReporterTest, ARealFaultIsReportedWithItsAddressAndFaultsAgainAfterTheReport) {
    // A page with no access rights faults on the first write at an address the test knows. It is
    // mapped before the fork, so the child has it at the same place.
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    // volatile keeps the compiler from dropping a write whose result nobody reads.
    const int status = RunCrashingChild([page] { *static_cast<volatile int*>(page) = 1; });
    ::munmap(page, 4096);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    const std::string report = OnlyReport();
    ExpectCompleteReport(report, SIGSEGV, "SIGSEGV");
    std::ostringstream address;
    address << "address: 0x" << std::hex << reinterpret_cast<std::uintptr_t>(page) << "\n";
    EXPECT_NE(report.find(address.str()), std::string::npos) << report;
}

TEST_F(CrashReporterTest, AChildKilledByAnotherProcessNamesTheSender) {
    // The child writes one byte once its reporter runs. Without that wait the signal could arrive
    // before the handlers are in place and kill the child with no report.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(30);
        const struct rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        UseDefaultDispositions();
        if (!CrashReporter::Start(kAppId, dataDir_, kVersion))
            ::_exit(kStartFailed);
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(kStartFailed);
        // pause returns whenever a signal handler has run, hence the loop.
        while (true)
            ::pause();
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child never started its reporter";
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(::kill(pid, SIGBUS), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGBUS);
    const std::string report = OnlyReport();
    ExpectCompleteReport(report, SIGBUS, "SIGBUS");
    // The sender is this process, the one that called kill.
    EXPECT_NE(report.find("sent by pid: " + std::to_string(::getpid()) + "\n"), std::string::npos) << report;
}

TEST_F(CrashReporterTest, AnUncaughtExceptionIsReportedWithItsMessage) {
    // Thrown on a thread of its own, so no test framework catches it on the way out.
    const int status = RunCrashingChild(
        [] { std::thread([] { throw std::runtime_error("the castle fell over"); }).join(); });
    // Nothing catches the exception on that thread, so the runtime calls terminate, which aborts;
    // that is why the signal is SIGABRT. RunCrashingChild turns the exception handler on before
    // the start.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    const std::string report = OnlyReport();
    ExpectCompleteReport(report, SIGABRT, "SIGABRT");
    EXPECT_NE(report.find("exception: the castle fell over\n"), std::string::npos) << report;
}

TEST_F(CrashReporterTest, DebugModeAlsoCopiesTheReportToStandardError) {
    // Next to the crash folder and not inside it, so OnlyReport still finds a single file.
    const std::string errors = dataDir_ + "/stderr.txt";
    const int status = RunCrashingChild([] { ::raise(SIGSEGV); }, true, errors);
    ASSERT_TRUE(WIFSIGNALED(status));
    ExpectCompleteReport(ReadFile(errors), SIGSEGV, "SIGSEGV");
    fs::remove(errors);
    ExpectCompleteReport(OnlyReport(), SIGSEGV, "SIGSEGV");
}

TEST_F(CrashReporterTest, StartFailsAndInstallsNothingWhenTheReportFolderCannotBeMade) {
    // A file where the data directory should be.
    const std::string blocked = dataDir_ + "/not-a-directory";
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // reporter tries to make a folder beneath it.
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(CrashReporter::Start(kAppId, blocked, kVersion));
    EXPECT_FALSE(CrashReporter::Start(kAppId, "", kVersion));
    EXPECT_FALSE(CrashReporter::IsStarted());
    EXPECT_TRUE(CrashReporter::reportDirectory().empty());
}

// Does nothing; only its address matters, as a mark that can be recognised later.
void MarkerHandler(int) {}

TEST_F(CrashReporterTest, StopPutsBackTheDispositionsFoundAtStart) {
    // This test changes the handlers of the test process itself, so the one found here is put back
    // at the end.
    struct sigaction saved = {};
    ::sigaction(SIGILL, nullptr, &saved);
    struct sigaction marker = {};
    marker.sa_handler = MarkerHandler;
    sigemptyset(&marker.sa_mask);
    ::sigaction(SIGILL, &marker, nullptr);

    ASSERT_TRUE(CrashReporter::Start(kAppId, dataDir_, kVersion));
    EXPECT_TRUE(CrashReporter::IsStarted());
    EXPECT_EQ(CrashReporter::reportDirectory(), dataDir_ + "/crash");
    struct sigaction during = {};
    ::sigaction(SIGILL, nullptr, &during);
    // Shows that the reporter really took the signal over; otherwise finding the marker after Stop
    // would prove nothing.
    EXPECT_NE(during.sa_handler, &MarkerHandler);

    CrashReporter::Stop();
    struct sigaction after = {};
    ::sigaction(SIGILL, nullptr, &after);
    EXPECT_EQ(after.sa_handler, &MarkerHandler);
    EXPECT_FALSE(CrashReporter::IsStarted());
    ::sigaction(SIGILL, &saved, nullptr);
}

}  // namespace
}  // namespace engine
