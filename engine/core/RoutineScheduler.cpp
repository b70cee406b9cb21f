/*
 * Runs routines frame by frame, with one scheduler per world found through a registry. Start
 * drives a routine up to its first wait; from then on the world's frame service calls Step, which
 * checks the wait of each unfinished record and drives those whose wait is over. A record ends by
 * completing, failing or being stopped, and its finished flag is set before its frames are
 * destroyed, because their destructors can call back in here. Finished records stay listed until
 * Step ends.
 */
#include "engine/core/RoutineScheduler.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

// The world pointer is only compared, not followed; the weak pointer tells whether the entry still
// counts.
struct SchedulerEntry {
    World* world;
    std::weak_ptr<RoutineScheduler> scheduler;
};

// The world keeps its scheduler alive through the frame service that steps it, so an entry
// expires exactly when its world is gone.
std::vector<SchedulerEntry>& Registry() {
    static std::vector<SchedulerEntry> registry;
    return registry;
}

void LogFailure(const RoutineRecord& record, const std::exception_ptr& failure) {
    try {
        // An exception_ptr can only be inspected by rethrowing it, and it must not be null here.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        LogGuardedFailure(record.ownerName, "routine", e.what());
    } catch (...) {
        LogGuardedFailure(record.ownerName, "routine", "unknown exception");
    }
}

// Frame destructors run game code (RAII members of the routine); the record's flags are
// already final when they run.
void DestroyFrames(RoutineRecord& record) {
    // The move leaves the record with an empty routine before any frame destructor runs, so a
    // second call does nothing.
    Routine dead = std::move(record.routine);
}

}  // namespace

void RoutineHandle::Awaiter::await_suspend(Routine::Handle handle) {
    Routine::Context& context = *handle.promise().context;
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Routine;
    wait.routine = record;
    context.current = handle;
    context.wait = std::move(wait);
}

// Yields true if the awaited routine ran to its end, false if it was stopped, refused at its start
// or the handle is empty; a failure is rethrown in the waiting routine.
bool RoutineHandle::Awaiter::await_resume() const {
    if (!record)
        return false;
    if (record->failure)
        std::rethrow_exception(record->failure);
    return record->completed;
}

RoutineScheduler& RoutineScheduler::For(World& world) {
    std::vector<SchedulerEntry>& registry = Registry();
    // Dead entries go first: a new world may sit at the address of a destroyed one and would
    // otherwise match its entry.
    std::erase_if(registry, [](const SchedulerEntry& entry) { return entry.scheduler.expired(); });
    for (const SchedulerEntry& entry : registry)
        if (entry.world == &world)
            return *entry.scheduler.lock();
    std::shared_ptr<RoutineScheduler> scheduler(new RoutineScheduler(world));
    world.AddFrameService([scheduler] { scheduler->Step(); });
    registry.push_back({&world, scheduler});
    return *scheduler;
}

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {}

RoutineScheduler::~RoutineScheduler() {
    std::vector<std::shared_ptr<RoutineRecord>> records = std::move(records_);
    for (const auto& record : records) {
        record->finished = true;
        DestroyFrames(*record);
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto record = std::make_shared<RoutineRecord>();
    record->owner = owner.Id();
    record->ownerName = owner.DebugName();
    if (routine.done()) {  // nothing left to run
        record->finished = true;
        record->failure = routine.failure();
        record->completed = !record->failure;
        return RoutineHandle(record);
    }
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error(
            fmt::format("{}: a routine cannot start while its GameObject is inactive", record->ownerName));
        record->finished = true;
        return RoutineHandle(record);
    }
    // Read before the move, which leaves routine empty.
    const bool resumeNow = !routine.started();
    record->routine = std::move(routine);
    // Listed before it is driven, so a StopAll from inside its first step finds it.
    records_.push_back(record);
    if (resumeNow)
        Drive(*record);
    else
        Arm(record->routine.context().wait);  // stepped before elsewhere: it goes on when its wait ends
    return RoutineHandle(record);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.record_)
        StopRecord(*handle.record_);
}

void RoutineScheduler::StopAll(const Object& owner) {
    const ObjectId id = owner.Id();
    // Stopping runs frame destructors, which may start routines: walk a copy.
    std::vector<std::shared_ptr<RoutineRecord>> records = records_;
    for (const auto& record : records)
        if (record->owner == id)
            StopRecord(*record);
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                  [](const auto& record) { return !record->finished; }));
}

std::size_t RoutineScheduler::RunningCount(const Object& owner) const {
    const ObjectId id = owner.Id();
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(), [id](const auto& record) {
        return !record->finished && record->owner == id;
    }));
}

void RoutineScheduler::Step() {
    // Another pass follows whenever a routine ended, so that routines waiting for it go on in
    // the same frame, whatever their place in the list.
    bool again = true;
    // With A waiting for B and A listed first, pass one skips A and ends B, and pass two resumes
    // A.
    while (again) {
        again = false;
        // Indexing and rereading the size matter because a driven routine may start others, which
        // grows the list; the copied pointer keeps the record alive meanwhile.
        for (std::size_t i = 0; i < records_.size(); ++i) {
            std::shared_ptr<RoutineRecord> record = records_[i];
            if (record->finished || record->running)
                continue;
            // A routine whose owner is destroyed or inactive is stopped for good, not paused.
            if (!CanRun(*record)) {
                StopRecord(*record);
                again = true;
                continue;
            }
            bool ready = false;
            try {
                // Polling can run a game predicate, which may throw.
                ready = IsReady(record->routine.context().wait);
            } catch (...) {
                Fail(*record, std::current_exception());
                DestroyFrames(*record);
                again = true;
                continue;
            }
            if (!ready)
                continue;
            Drive(*record);
            if (record->finished)
                again = true;
        }
    }
    DropFinished();
}

// Loops while the wait is Resume, which a nested routine leaves behind when it ends, so its caller
// goes on in the same frame. The running flag makes StopRecord leave the frames alone while one of
// them executes; they are destroyed here once Resume has returned.
void RoutineScheduler::Drive(RoutineRecord& record) {
    Routine::Context& context = record.routine.context();
    record.running = true;
    do {
        record.routine.Resume();
    } while (!record.finished && !record.routine.done() && context.wait.kind == RoutineWait::Kind::Resume &&
             CanRun(record));
    record.running = false;
    // Checked before done(), so a routine that stopped itself and then returned does not count as
    // completed.
    if (record.finished) {  // stopped while it ran
        DestroyFrames(record);
        return;
    }
    if (record.routine.done()) {
        if (std::exception_ptr failure = record.routine.failure()) {
            Fail(record, failure);
        } else {
            record.finished = true;
            record.completed = true;
        }
        DestroyFrames(record);
        return;
    }
    Arm(context.wait);
}

bool RoutineScheduler::CanRun(const RoutineRecord& record) const {
    Object* owner = Object::Resolve(record.owner);
    // Start takes the id from a Component, which makes the cast valid.
    return owner && static_cast<Component*>(owner)->gameObject().activeInHierarchy();
}

bool RoutineScheduler::IsReady(const RoutineWait& wait) const {
    const Time& time = world_.time();
    switch (wait.kind) {
        case RoutineWait::Kind::Start:
        case RoutineWait::Kind::Resume:
            return true;
        case RoutineWait::Kind::NextFrame:
            return time.frameCount() > wait.frame;
        case RoutineWait::Kind::Seconds:
            return time.frameCount() > wait.frame && time.time() >= wait.seconds;
        case RoutineWait::Kind::Routine:
            return !wait.routine || wait.routine->finished;
        case RoutineWait::Kind::Operation:
            return !wait.operation || wait.operation->IsDone();
        case RoutineWait::Kind::Condition:
            return !wait.condition || wait.condition();
    }
    return true;
}

void RoutineScheduler::Arm(RoutineWait& wait) const {
    // Arming twice would add the time twice: 0.5 s armed at time 2.0 is due at 2.5, and a second
    // arming at 2.25 would make it 4.75.
    if (wait.armed)
        return;
    wait.armed = true;
    wait.frame = world_.time().frameCount();
    if (wait.kind == RoutineWait::Kind::Seconds)
        wait.seconds += world_.time().time();
}

void RoutineScheduler::StopRecord(RoutineRecord& record) {
    if (record.finished)
        return;
    record.finished = true;
    if (!record.running)
        DestroyFrames(record);
}

// Leaves completed false; the callers destroy the frames afterwards.
void RoutineScheduler::Fail(RoutineRecord& record, std::exception_ptr failure) {
    record.finished = true;
    record.failure = std::move(failure);
    LogFailure(record, record.failure);
}

void RoutineScheduler::DropFinished() {
    // Holds the records until the list is consistent again, as releasing the last reference may
    // run further destructors.
    std::vector<std::shared_ptr<RoutineRecord>> dropped;
    for (auto& record : records_)
        if (record->finished)
            dropped.push_back(std::move(record));
    std::erase(records_, nullptr);
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return RoutineScheduler::For(owner.gameObject().world()).Start(owner, std::move(routine));
}

void StopRoutine(const RoutineHandle& handle) {
    RoutineScheduler::Stop(handle);
}

void StopAllRoutines(Component& owner) {
    RoutineScheduler::For(owner.gameObject().world()).StopAll(owner);
}

}  // namespace engine
