/*
 * Collects actions from any thread in two locked lists and runs them in batches on the thread that
 * calls Run. Run moves a batch out under the lock and executes it after unlocking, so an action
 * may itself queue more work without deadlocking.
 */
#include "framework/thread/LoomQueue.hpp"

#include <utility>

#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"

LoomQueue& LoomQueue::Instance() {
    // Deliberately never destroyed: workers may still queue while static destructors run.
    static LoomQueue* const queue = new LoomQueue();
    return *queue;
}

void LoomQueue::Queue(Action action) {
    if (!action)
        return;
    std::lock_guard<std::mutex> guard(actionsLock_);
    actions_.push_back(std::move(action));
}

void LoomQueue::QueueDelayed(float dueTime, Action action) {
    if (!action)
        return;
    std::lock_guard<std::mutex> guard(delayedLock_);
    delayed_.push_back(DelayedItem{dueTime, std::move(action)});
}

void LoomQueue::Run(float now) {
    // A nested run would swap and clear the batch lists while the outer loops still iterate over
    // them.
    if (running_) {
        engine::Log::Error("Loom: the queue was run from inside one of its own actions; the call is ignored");
        return;
    }
    running_ = true;
    // Resets the flag on every way out, exceptions included; left set, it would make all later
    // runs return at once.
    struct RunningFlag {
        bool& flag;
        ~RunningFlag() { flag = false; }
    } runningFlag{running_};
    {
        std::lock_guard<std::mutex> guard(actionsLock_);
        currentActions_.swap(actions_);  // actions_ takes the emptied batch list and its capacity
    }
    for (Action& action : currentActions_)
        engine::Guarded("Loom", "queued action", action);
    currentActions_.clear();

    {
        // Taken only after the immediate batch has run, so an item that batch delays to a time not
        // after `now` still runs in this call.
        std::lock_guard<std::mutex> guard(delayedLock_);
        std::size_t kept = 0;
        // Closes the gaps in place, keeping the order: with now = 5 and times 3, 9, 4, 7, items 3
        // and 4 leave, 9 moves to slot 0, 7 to slot 1, and the list shrinks to 2.
        for (std::size_t i = 0; i < delayed_.size(); ++i) {
            if (delayed_[i].time <= now)
                currentDelayed_.push_back(std::move(delayed_[i]));
            else if (kept++ != i)
                delayed_[kept - 1] = std::move(delayed_[i]);
        }
        delayed_.resize(kept);
    }
    for (DelayedItem& item : currentDelayed_)
        engine::Guarded("Loom", "delayed action", item.action);
    currentDelayed_.clear();
}

// Leaves out the batch that Run has already taken.
std::size_t LoomQueue::PendingCount() const {
    std::lock_guard<std::mutex> guard(actionsLock_);
    return actions_.size();
}

std::size_t LoomQueue::DelayedCount() const {
    std::lock_guard<std::mutex> guard(delayedLock_);
    return delayed_.size();
}

// The actions are destroyed with the locals, after both locks are released, so a captured object's
// destructor may queue again.
void LoomQueue::Clear() {
    std::vector<Action> actions;
    std::vector<DelayedItem> delayed;
    {
        std::lock_guard<std::mutex> guard(actionsLock_);
        actions.swap(actions_);
    }
    {
        std::lock_guard<std::mutex> guard(delayedLock_);
        delayed.swap(delayed_);
    }
}
