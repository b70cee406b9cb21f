/*
 * Drives each task through a wrapper coroutine hosted on one scene component. CreateTask makes the
 * host and the state, Start launches the wrapper, and Stop and Pause merely set flags that the
 * wrapper reads when it next resumes.
 */
#include "framework/thread/TaskManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/World.hpp"

namespace GameLib {
namespace {

engine::Ref<TaskManager> g_singleton;

}  // namespace

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(engine::Routine routine) {
    Instance();
    return std::make_shared<TaskState>(std::move(routine));
}

TaskManager* TaskManager::singleton() {
    return g_singleton.Get();
}

TaskManager& TaskManager::Instance() {
    if (TaskManager* manager = g_singleton.Get())
        return *manager;
    // Not marked to survive scene loads: the game loads no other scene.
    TaskManager& manager =
        engine::World::Current().CreateGameObject("TaskManager").AddComponent<TaskManager>();
    // The class has no Awake to do this, so a host added by other means is not recorded.
    g_singleton = &manager;
    return manager;
}

void TaskManager::TaskState::Start() {
    running_ = true;
    // shared_from_this needs a state already owned by a shared_ptr, as CreateTask returns it.
    engine::StartRoutine(TaskManager::Instance(), CallWrapper(shared_from_this()));
}

void TaskManager::TaskState::Stop() {
    stopped_ = true;
    running_ = false;
}

// The state is taken by value: the coroutine frame then owns a share, where a reference would
// dangle after Start returns.
engine::Routine TaskManager::TaskState::CallWrapper(std::shared_ptr<TaskState> state) {
    // A Stop during this first wait skips the loop, so Finished(true) comes without a single step.
    co_await engine::NextFrame();
    while (state->running_) {
        if (state->paused_) {
            co_await engine::NextFrame();
            continue;
        }
        // Not inside the if condition: GCC 12 miscompiles a co_await there.
        const bool stepped = co_await engine::StepOf(state->routine_);
        if (!stepped)
            state->running_ = false;
    }
    if (state->Finished.HasSubscribers())
        state->Finished.Invoke(state->stopped_);
}

}  // namespace GameLib
