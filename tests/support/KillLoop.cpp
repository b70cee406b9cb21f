/*
 * Checks that a file survives its writer being killed at a random moment. Each round notes the
 * number in the file, starts the writing program, waits for its "ready" line, sleeps for a random
 * time and kills it. The reports left in the pipe are then compared with the number the file holds
 * now. The child's output is the test's only view of its progress, so the pipe is read to its end
 * before the comparison.
 */
#include "tests/support/KillLoop.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/core/Random.hpp"

extern char** environ;

namespace wx_test {
namespace {

constexpr auto kReadyDeadline = std::chrono::seconds(60);

// Setting WX_KILL_TEST_SEED repeats the delays of an earlier run, whose seed was printed; text
// that is not a number counts as 0.
std::uint32_t Seed() {
    if (const char* fixed = std::getenv("WX_KILL_TEST_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(fixed, nullptr, 10));
    return std::random_device()();
}

// The writing child and the read end of its output.
class LoopChild final {
public:
    LoopChild(const std::string& program, const std::string& dir) {
        int fds[2];
        // Close-on-exec keeps both pipe ends out of the child, apart from the copy made on its
        // standard output below. The parent closes its own write end after the spawn, because
        // reading would otherwise never reach the end.
        if (::pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        output_ = fds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        // The argument array needs writable characters, hence the local copies.
        std::string path = program;
        std::string argument = dir;
        char* argv[] = {path.data(), argument.data(), nullptr};
        const int spawned = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (spawned != 0) {
            // The destructor does not run when a constructor throws, so the read end is closed
            // here.
            pid_ = -1;
            ::close(output_);
            throw std::runtime_error("cannot start " + program);
        }
    }
    // Ends a child that a failed assertion left running. After Kill the pid is -1, so a number the
    // system may have given to another process is not signalled.
    ~LoopChild() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(output_);
    }
    LoopChild(const LoopChild&) = delete;
    LoopChild& operator=(const LoopChild&) = delete;

    // Waits for the "ready" line; false when the child ends or the deadline passes first.
    bool WaitReady() {
        const auto deadline = std::chrono::steady_clock::now() + kReadyDeadline;
        // Waits for a whole line, since one read may deliver only part of it.
        while (text_.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd entry{output_, POLLIN, 0};
            // A timeout or an interrupted poll goes round again, and the remaining time is worked
            // out afresh.
            if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0)
                continue;
            if (!ReadSome())
                return false;
        }
        return text_.starts_with("ready ");
    }

    // SIGKILL, reaped; then everything the child wrote. True when the kill is what ended it.
    bool Kill() {
        ::kill(pid_, SIGKILL);
        // The status tells a child that was killed from one that had already ended by itself.
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        // What the child wrote before its death stays in the pipe, and the loop reads it up to the
        // end.
        while (ReadSome()) {
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // The number of the last write the child reported done, if any.
    std::optional<std::int32_t> LastSaved() const {
        // The last report counts: "saved 12" followed by "saved 13" gives 13. The 6 below is the
        // length of "saved " with its space.
        const std::size_t at = text_.rfind("saved ");
        if (at == std::string::npos)
            return std::nullopt;
        const std::size_t end = text_.find('\n', at);
        if (end == std::string::npos)  // a report cut by the kill: the write had returned
            return std::stoi(text_.substr(at + 6));
        return std::stoi(text_.substr(at + 6, end - at - 6));
    }

private:
    bool ReadSome() {
        char buffer[4096];
        const ssize_t count = ::read(output_, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        text_.append(buffer, static_cast<std::size_t>(count));
        return true;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::string text_;
};

}  // namespace

void RunKillLoop(const KillLoop& loop) {
    const std::uint32_t seed = Seed();
    std::cout << "kill test seed: " << seed << std::endl;
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    engine::Random random(seed);

    int killsInFlight = 0;
    for (int round = 0; round < loop.kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
        const std::optional<std::int32_t> before = loop.contentNumber();
        ASSERT_TRUE(before.has_value()) << loop.fileName << " does not decode before the round";

        LoopChild child(loop.program, loop.dir);
        ASSERT_TRUE(child.WaitReady()) << loop.program << " did not start";
        // The random delay spreads the kills over different points of the child's write.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, loop.maxDelayMicroseconds)));
        ASSERT_TRUE(child.Kill()) << loop.program << " ended before it was killed";

        // A child killed before its first report leaves the number from before the round as the
        // expected one.
        const std::int32_t lastDone = child.LastSaved().value_or(*before);
        const std::optional<std::int32_t> after = loop.contentNumber();
        ASSERT_TRUE(after.has_value()) << loop.fileName << " does not decode after the kill";
        // After "saved 41" the file may hold 41, or 42 when the kill fell after the next write
        // took effect but before its report. A lower number means a lost write, a higher one a
        // missed report.
        ASSERT_TRUE(*after == lastDone || *after == lastDone + 1)
            << loop.fileName << " holds number " << *after << " after the last reported write " << lastDone;
        killsInFlight += *after == lastDone + 1 ? 1 : 0;
    }
    std::cout << loop.kills << " kills, " << killsInFlight << " between a write's rename and its report"
              << std::endl;
}

}  // namespace wx_test
