#include "framework/thread/Task.hpp"

namespace GameLib {

Task::Task(engine::Routine routine, bool autoStart) : task_(TaskManager::CreateTask(std::move(routine))) {
    // The handler holds the event, not the Task, which may be gone long before the end.
    task_->Finished.Add([finished = finished_](bool manual) {
        if (finished->HasSubscribers())
            finished->Invoke(manual);
    });
    if (autoStart)
        task_->Start();
}

}  // namespace GameLib
