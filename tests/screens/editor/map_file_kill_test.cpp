// The map editor killed at random moments while it rewrites the map file must always leave a
// file that decodes: the table before the write in flight, or that write's table. The seed of
// the moments is printed; rerun one with WX_KILL_TEST_SEED=<seed>.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AtomicFile.hpp"
#include "engine/core/Random.hpp"
#include "tests/screens/editor/MapSaveLoopTable.hpp"
#include "tests/support/TempDir.hpp"

extern char** environ;

namespace EditorTest {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 100;
constexpr int kMaxDelayMicroseconds = 20000;
constexpr auto kReadyDeadline = std::chrono::seconds(60);

std::uint32_t Seed() {
    if (const char* fixed = std::getenv("WX_KILL_TEST_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(fixed, nullptr, 10));
    return std::random_device()();
}

// The writing child and the read end of its output.
class Writer final {
public:
    explicit Writer(const std::string& dir) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        output_ = fds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string program = WX_MAP_SAVE_LOOP;
        std::string argument = dir;
        char* argv[] = {program.data(), argument.data(), nullptr};
        const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (spawned != 0)
            throw std::runtime_error("cannot start " + program);
    }
    ~Writer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(output_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool WaitReady() {
        const auto deadline = std::chrono::steady_clock::now() + kReadyDeadline;
        while (text_.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd entry{output_, POLLIN, 0};
            if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0)
                continue;
            if (!ReadSome())
                return false;
        }
        return text_.starts_with("ready ");
    }

    bool Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        while (ReadSome()) {
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::optional<std::int32_t> LastSaved() const {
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

// The number of the table in the map file, or none when it is no whole table.
std::optional<std::int32_t> TableNumber(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    try {
        return LoopTableNumber(GameLib::Data::MapDatas::Parser().ParseFrom(bytes));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST(MapFileKill, AnEditorKilledWhileWritingAlwaysLeavesTheOldTableOrTheNewOne) {
    const std::uint32_t seed = Seed();
    std::cout << "kill test seed: " << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));
    engine::Random random(seed);

    wx_test::TempDir dir("wx-map-kill");
    const fs::path file = fs::path(dir.path()) / "tmp" / "mapdatas.bytes";
    fs::create_directories(file.parent_path());
    engine::AtomicFile::Write(file.string(), LoopTable(0).ToByteArray());

    int killsInFlight = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
        const std::optional<std::int32_t> before = TableNumber(file);
        ASSERT_TRUE(before.has_value());

        Writer writer(dir.path());
        ASSERT_TRUE(writer.WaitReady()) << "the writer did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, kMaxDelayMicroseconds)));
        ASSERT_TRUE(writer.Kill()) << "the writer ended before it was killed";

        const std::int32_t lastDone = writer.LastSaved().value_or(*before);
        const std::optional<std::int32_t> after = TableNumber(file);
        ASSERT_TRUE(after.has_value()) << "the map file does not decode after the kill";
        ASSERT_TRUE(*after == lastDone || *after == lastDone + 1)
            << "table " << *after << " after the last reported write " << lastDone;
        killsInFlight += *after == lastDone + 1 ? 1 : 0;
    }
    std::cout << kKills << " kills, " << killsInFlight << " between a write's rename and its report"
              << std::endl;
}

}  // namespace
}  // namespace EditorTest
