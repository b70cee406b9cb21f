#pragma once

#include <atomic>
#include <functional>

#include "engine/core/Behaviour.hpp"
#include "framework/thread/LoomQueue.hpp"

// The main-thread queue. Any thread may queue an action; the queue's component, on the scene
// object "Loom" that survives scene loads, runs it on the main thread during a later frame,
// at the next run or once a span of game time has passed.
//
// The queued actions live in a process-wide store, not in the component, so queuing never
// depends on the component existing: before it is made, while it is disabled, or after its
// world has gone, actions simply wait for the next run.
class Loom final : public engine::Behaviour {
public:
    using Action = LoomQueue::Action;
    using DelayedQueueItem = LoomQueue::DelayedItem;

    // Most actions RunAsync lets run at once, and how many run now.
    static inline std::atomic<int> maxThreads{8};
    static inline std::atomic<int> numThreads{0};

    Loom() = default;

    // Any thread: runs the action at the queue's next run.
    static void QueueOnMainThread(Action action);
    // `time` 0 is the next run; any other value runs the action once `time` seconds of game
    // time have passed. The due time is read from the engine's clock, so on another thread a
    // non-zero span is handed to the main thread first and counts from the next run there.
    static void QueueOnMainThread(Action action, float time);

    // Main thread: the queue's component, made in the current world when there is none.
    static Loom& Current();

    // Runs the action on a worker thread, at most maxThreads at once (the caller waits for a
    // free slot). A failure of the action is logged and its slot still freed.
    static void RunAsync(Action action);

protected:
    void Awake() override;
    void Update() override;
};
