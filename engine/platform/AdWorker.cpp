#include "engine/platform/AdWorker.hpp"

#include <utility>

#include "engine/core/Guard.hpp"

namespace engine {

AdWorker::AdWorker() : thread_([this] { Run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void AdWorker::Post(Clock::time_point due, std::string what, Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        // A multimap inserts after the entries with an equal key: posting order among equals.
        jobs_.emplace(due, Entry{std::move(what), std::move(job)});
    }
    wake_.notify_all();
}

void AdWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        if (stopping_)
            return;
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const auto first = jobs_.begin();
        // A copy: wait_until reads the time again after waking, when the entry may be gone.
        const Clock::time_point due = first->first;
        if (due > Clock::now()) {
            wake_.wait_until(lock, due);
            continue;
        }
        Entry entry = std::move(first->second);
        jobs_.erase(first);
        lock.unlock();
        Guarded("RewardedVideoService", entry.what, entry.job);
        // Drop what the job holds before taking the lock again: its captures may post jobs as
        // they are destroyed.
        entry = Entry{};
        lock.lock();
    }
}

}  // namespace engine
