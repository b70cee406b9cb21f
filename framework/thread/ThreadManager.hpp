#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RoutineScheduler.hpp"

namespace GameLib {

// A plain host for routines that lives for the whole run: a component on the scene object
// "ThreadManager", which survives scene loads. The content update runs its file-list routine
// here. Main thread only.
class ThreadManager final : public engine::Behaviour {
public:
    ThreadManager() = default;

    // The host, made in the current world when there is none or its object was destroyed.
    static ThreadManager& current();

    // Starts the routine on the host (its first step runs now) and returns its handle.
    engine::RoutineHandle runThread(engine::Routine routine);
    void stopThread(const engine::RoutineHandle& handle);

protected:
    void Awake() override;
};

}  // namespace GameLib
