#pragma once

#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Routine.hpp"
#include "framework/thread/TaskFinishedEvent.hpp"

namespace GameLib {

// Host of the tasks' wrapper routines: a component on the scene object "TaskManager", made on
// first use (and again when its object has been destroyed). Main thread only.
class TaskManager final : public engine::Behaviour {
public:
    class TaskState;

    TaskManager() = default;

    // Makes the host on first use and returns a new, not started state for `routine`.
    static std::shared_ptr<TaskState> CreateTask(engine::Routine routine);
    // The host, or null when there is none (yet, or any more).
    static TaskManager* singleton();
    // The host, made in the current world when there is none.
    static TaskManager& Instance();
};

// The working part of a task: the routine it runs and its flags. The wrapper routine that steps
// the routine shares the state, so a task runs on even when no one keeps a reference to it.
class TaskManager::TaskState final : public std::enable_shared_from_this<TaskState> {
public:
    explicit TaskState(engine::Routine routine) : routine_(std::move(routine)) {}

    // True from Start until the task finishes or is stopped.
    bool Running() const { return running_; }
    // While true, the routine makes no steps.
    bool Paused() const { return paused_; }

    // Starts a wrapper on the host. The routine makes its first step one frame later, never
    // during Start. Starting a finished task again runs a new wrapper over the same routine.
    void Start();
    // The wrapper notices at its next resumption: once the current wait is over, or one frame
    // later while paused. It then ends with Finished(true).
    void Stop();
    // Neither pausing nor unpausing resumes or interrupts a wait under way.
    void Pause() { paused_ = true; }
    void Unpause() { paused_ = false; }

    // Called once per wrapper run, at its end. Not called when the routine fails: the failure
    // is logged with the host's name instead.
    TaskFinishedEvent Finished;

private:
    static engine::Routine CallWrapper(std::shared_ptr<TaskState> state);

    engine::Routine routine_;
    bool stopped_ = false;
    bool running_ = false;
    bool paused_ = false;
};

}  // namespace GameLib
