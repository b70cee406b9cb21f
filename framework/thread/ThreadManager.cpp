/*
 * Finds or makes a host component that survives scene loads, and starts and stops routines on it
 * through the engine's scheduler.
 */
#include "framework/thread/ThreadManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

namespace GameLib {
namespace {

engine::Ref<ThreadManager> g_instance;

}  // namespace

ThreadManager& ThreadManager::current() {
    if (ThreadManager* host = g_instance.Get())
        return *host;
    engine::World& world = engine::World::Current();
    engine::GameObject& object = world.CreateGameObject("ThreadManager");
    world.DontDestroyOnLoad(object);
    // Nothing is recorded here: the next call finds this host because Awake stores it.
    return object.AddComponent<ThreadManager>();
}

// The component that wakes last replaces the one recorded before.
void ThreadManager::Awake() {
    g_instance = this;
}

engine::RoutineHandle ThreadManager::runThread(engine::Routine routine) {
    return engine::StartRoutine(*this, std::move(routine));
}

void ThreadManager::stopThread(const engine::RoutineHandle& handle) {
    engine::StopRoutine(handle);
}

}  // namespace GameLib
