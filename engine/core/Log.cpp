/*
 * Every message passes through Write, which prints it to stderr when its level reaches the minimum
 * and then hands it to each registered sink. One mutex guards the sinks and the printing, while
 * the minimum level is atomic. LogCapture builds on this: it registers a sink that appends to its
 * own list.
 */
#include "engine/core/Log.hpp"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    std::atomic<LogLevel> minimum{LogLevel::Warning};
};

LogState& State() {
    // Built on first use, so logging works even from another static's constructor.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

// The mutex is held while the sinks run, so lines from different threads do not interleave, and a
// sink must not log or add or remove sinks itself. Sinks get the text with its mark-up.
void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    LogEntry entry{level, std::string(message)};
    std::lock_guard lock(state.mutex);
    if (level >= state.minimum.load()) {
        std::string shown = StripMarkup(message);
        std::fprintf(stderr, "%s%s\n", Prefix(level), shown.c_str());
    }
    for (auto& [id, sink] : state.sinks)
        sink(entry);
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
LogLevel Log::MinimumLevel() {
    return State().minimum;
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

// An opening tag that has no closing '>' is kept as text, so "<color=red" comes out unchanged.
std::string Log::StripMarkup(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    size_t i = 0;
    while (i < message.size()) {
        if (message.compare(i, 7, "<color=") == 0) {
            size_t close = message.find('>', i);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        if (message.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        out.push_back(message[i++]);
    }
    return out;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : state_(std::make_unique<State>()) {
    // The sink holds the heap address, which stays the same for the capture's whole life.
    State* state = state_.get();
    sinkId_ = Log::AddSink([state](const LogEntry& entry) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back(entry);
    });
}

LogCapture::~LogCapture() {
    // RemoveSink takes the mutex that Write holds, so no sink call is still using state_ when it
    // is freed afterwards.
    Log::RemoveSink(sinkId_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> out;
    for (const LogEntry& e : state_->entries)
        if (e.level == level)
            out.push_back(e.message);
    return out;
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(Messages(level).size());
}

bool LogCapture::Contains(std::string_view fragment) const {
    // An empty fragment matches as soon as one entry exists.
    std::lock_guard lock(state_->mutex);
    for (const LogEntry& e : state_->entries)
        if (e.message.find(fragment) != std::string::npos)
            return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->entries.clear();
}

}  // namespace engine
