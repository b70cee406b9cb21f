#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine's debug log. Plain game messages are Debug; the terminal sink shows
// Warning and above unless the minimum level is lowered (--verbose). Safe from any thread.
class Log final {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Debug(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // The terminal shows entries at or above this level.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // Extra sinks see every entry, whatever the terminal shows. Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // "<color=#ff0000>x</color>" -> "x": the game's texts carry colour mark-up the terminal can't show.
    static std::string StripMarkup(std::string_view message);
};

// Records every entry written while it lives; tests use it to assert on the log.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogLevel level) const;
    int Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    struct State;
    std::unique_ptr<State> state_;
    int sinkId_;
};

}  // namespace engine
