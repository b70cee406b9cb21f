// A saver killed at random moments must always leave a save that loads: the one before the
// save in flight, or that save itself. The seed of the moments is printed; rerun one with
// WX_KILL_TEST_SEED=<seed>.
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
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "data/store/GameData.hpp"
#include "data/store/StorageData.hpp"
#include "engine/core/AtomicFile.hpp"
#include "engine/core/Random.hpp"
#include "tests/data/store/SaveLoopRecord.hpp"
#include "tests/data/store/TempDir.hpp"

extern char** environ;

namespace GameLib::Data {
namespace {

constexpr int kKills = 200;
constexpr int kMaxDelayMicroseconds = 8000;
constexpr auto kReadyDeadline = std::chrono::seconds(60);

std::uint32_t Seed() {
    if (const char* fixed = std::getenv("WX_KILL_TEST_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(fixed, nullptr, 10));
    return std::random_device()();
}

// The saver child and the read end of its output.
class Saver final {
public:
    explicit Saver(const std::string& dir) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        output_ = fds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string program = WX_SAVE_LOOP;
        std::string argument = dir;
        char* argv[] = {program.data(), argument.data(), nullptr};
        const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (spawned != 0)
            throw std::runtime_error("cannot start " + program);
    }
    ~Saver() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(output_);
    }
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    // Waits for the "ready" line; false when the child ends or the deadline passes first.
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

    // SIGKILL, reaped; then everything the child wrote. True when the kill is what ended it.
    bool Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        while (ReadSome()) {
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // The number of the last save the child reported done, if any.
    std::optional<std::int32_t> LastSaved() const {
        const std::size_t at = text_.rfind("saved ");
        if (at == std::string::npos)
            return std::nullopt;
        const std::size_t end = text_.find('\n', at);
        if (end == std::string::npos)  // a report cut by the kill: the save had returned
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

// Loads the save as the game would; the number of the save, or none when it is no whole save.
std::optional<std::int32_t> LoadedSaveNumber(const std::string& dir) {
    GameData record;
    StorageData store("localStorageData", "tmp.trn", dir);
    store.BinEncoding = &record;
    store.init();
    if (std::filesystem::exists(engine::AtomicFile::BadPath(store.path())) || !record.gamePro)
        return std::nullopt;
    const std::int32_t number = record.gamePro->Diamond();
    if (!StoreTest::IsRecordOf(record, number))
        return std::nullopt;
    return number;
}

TEST(SaveKill, AKilledSaverAlwaysLeavesTheOldSaveOrTheNewOne) {
    const std::uint32_t seed = Seed();
    std::cout << "kill test seed: " << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));
    engine::Random random(seed);

    StoreTest::TempDir dir;
    {
        GameData record;
        StorageData store("localStorageData", "tmp.trn", dir.path());
        store.BinEncoding = &record;
        store.init();
        StoreTest::FillRecord(record, 0);
        store.save();
    }

    int killsInFlight = 0;  // kills that found a save written but not yet reported
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
        const std::optional<std::int32_t> before = LoadedSaveNumber(dir.path());
        ASSERT_TRUE(before.has_value());

        Saver saver(dir.path());
        ASSERT_TRUE(saver.WaitReady()) << "the saver did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, kMaxDelayMicroseconds)));
        ASSERT_TRUE(saver.Kill()) << "the saver ended before it was killed";

        const std::int32_t lastDone = saver.LastSaved().value_or(*before);
        const std::optional<std::int32_t> after = LoadedSaveNumber(dir.path());
        ASSERT_TRUE(after.has_value()) << "the save does not load after the kill";
        ASSERT_TRUE(*after == lastDone || *after == lastDone + 1)
            << "save " << *after << " after the last reported save " << lastDone;
        killsInFlight += *after == lastDone + 1 ? 1 : 0;
    }
    // What the kills left behind went with the last start of the store.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "tmp"))
        EXPECT_EQ(entry.path().filename().string(), "tmp.trn") << "left behind by a kill";
    std::cout << kKills << " kills, " << killsInFlight << " between a save's rename and its report"
              << std::endl;
}

}  // namespace
}  // namespace GameLib::Data
