#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

// The storage behind the main-thread queue: two lists, each under its own lock, that any thread
// appends to and the main thread drains once per frame. It is made on first use and never
// destroyed, so a worker thread can queue at any moment of the run, including before the
// queue's scene object exists and after it has gone.
class LoomQueue final {
public:
    using Action = std::function<void()>;

    // A delayed action: due at or after `time`, seconds of game time.
    struct DelayedItem {
        float time = 0.0f;
        Action action;
    };

    static LoomQueue& Instance();

    LoomQueue(const LoomQueue&) = delete;
    LoomQueue& operator=(const LoomQueue&) = delete;

    // Any thread. An empty action is ignored.
    void Queue(Action action);
    void QueueDelayed(float dueTime, Action action);

    // Main thread, once per frame: every action queued before the call, in queue order, then
    // every delayed action due at `now`, in queue order (not in due order). Actions queued
    // meanwhile wait for the next run. An action that throws is logged and the others still run.
    void Run(float now);

    std::size_t PendingCount() const;
    std::size_t DelayedCount() const;
    // Drops everything queued; for tests that must start from an empty queue.
    void Clear();

private:
    LoomQueue() = default;

    mutable std::mutex actionsLock_;
    std::vector<Action> actions_;
    mutable std::mutex delayedLock_;
    std::vector<DelayedItem> delayed_;
    // The batches of the current run, main thread only; kept between runs for their capacity.
    std::vector<Action> currentActions_;
    std::vector<DelayedItem> currentDelayed_;
    bool running_ = false;
};
