#pragma once

#include <memory>

#include "engine/core/Routine.hpp"
#include "framework/thread/TaskFinishedEvent.hpp"
#include "framework/thread/TaskManager.hpp"

namespace GameLib {

// A resumable task: runs one routine on the task host, one step per resumption, and can be
// paused, unpaused and stopped. Copies share the same task. Main thread only.
//
//     Task(ShowOpenEffect(view));  // started at once; it runs on without a reference
class Task final {
public:
    explicit Task(engine::Routine routine, bool autoStart = true);

    bool Running() const { return task_->Running(); }
    bool Paused() const { return task_->Paused(); }

    void Start() { task_->Start(); }
    void Stop() { task_->Stop(); }
    void Pause() { task_->Pause(); }
    void Unpause() { task_->Unpause(); }

    // Subscribe with Finished().Add(handler): called with manual = true when stopped by hand.
    TaskFinishedEvent& Finished() { return *finished_; }

    const std::shared_ptr<TaskManager::TaskState>& task() const { return task_; }

private:
    std::shared_ptr<TaskManager::TaskState> task_;
    std::shared_ptr<TaskFinishedEvent> finished_ = std::make_shared<TaskFinishedEvent>();
};

}  // namespace GameLib
