#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class Component;
class World;

// The scheduler's record of one started routine. Handles and waiting routines share it, so the
// outcome stays readable after the scheduler has dropped the routine's frames.
struct RoutineRecord {
    Routine routine;
    ObjectId owner;
    std::string ownerName;
    bool finished = false;   // ran to its end, failed or was stopped
    bool completed = false;  // ran to its end
    std::exception_ptr failure;
    bool running = false;  // being resumed right now
};

// A started routine, to stop it or to wait for it. Awaiting a handle resumes the awaiting
// routine when the other one ends: it yields true when that routine ran to its end, false when
// it was stopped (by hand or because its owner went away), and rethrows its failure.
class RoutineHandle final {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return static_cast<bool>(record_); }
    bool IsRunning() const { return record_ && !record_->finished; }
    bool Completed() const { return record_ && record_->completed; }
    bool Failed() const { return record_ && record_->failure; }

    struct Awaiter {
        std::shared_ptr<RoutineRecord> record;
        bool await_ready() const noexcept { return !record || record->finished; }
        void await_suspend(Routine::Handle handle);
        bool await_resume() const;
    };
    Awaiter operator co_await() const { return Awaiter{record_}; }

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::shared_ptr<RoutineRecord> record) : record_(std::move(record)) {}
    std::shared_ptr<RoutineRecord> record_;
};

// Runs the routines of one World: each is owned by a component and stepped once per frame right
// after every Update (a frame service of the world). A routine's first step runs at once inside
// Start. A routine stops, and its frames are destroyed, when it is stopped by hand, when its
// owner is destroyed, or when the owner's GameObject is inactive when the routine's turn comes,
// as on the engine the game was written for. A routine that fails is logged at error level with
// its owner's name, and whoever waits for it gets the failure. Main thread only.
class RoutineScheduler final {
public:
    // The world's scheduler, made on first use; it lives as long as the world.
    static RoutineScheduler& For(World& world);

    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine's first step now. On an inactive GameObject nothing starts: the error is
    // logged and the handle returned reads as stopped.
    RoutineHandle Start(Component& owner, Routine routine);
    // Stops the routine (of whichever world); its frames are destroyed at once, or, when it is
    // running right now, as soon as it suspends. Routines waiting for it resume with false.
    static void Stop(const RoutineHandle& handle);
    void StopAll(const Object& owner);

    // Routines started and not yet ended.
    std::size_t RunningCount() const;
    std::size_t RunningCount(const Object& owner) const;

    // One frame's step; the world calls it after every Update.
    void Step();

private:
    explicit RoutineScheduler(World& world);

    void Drive(RoutineRecord& record);
    bool CanRun(const RoutineRecord& record) const;
    bool IsReady(const RoutineWait& wait) const;
    void Arm(RoutineWait& wait) const;
    static void StopRecord(RoutineRecord& record);
    static void Fail(RoutineRecord& record, std::exception_ptr failure);
    void DropFinished();

    World& world_;
    std::vector<std::shared_ptr<RoutineRecord>> records_;
};

// Conveniences for components: the scheduler of the owner's world.
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(Component& owner);

}  // namespace engine
