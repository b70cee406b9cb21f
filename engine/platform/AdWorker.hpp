#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// The ad service's own thread: runs posted jobs at their due time, in due order, jobs due at
// the same time in the order posted. A job may post more jobs. Jobs run outside the lock, each
// guarded (a failure is logged at error level and the next job runs).
class AdWorker final {
public:
    using Clock = std::chrono::steady_clock;
    using Job = std::function<void()>;

    AdWorker();
    // Stops the thread; jobs not yet run are dropped.
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    // Any thread. `what` names the job in the log if it fails.
    void Post(Clock::time_point due, std::string what, Job job);
    bool IsWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    std::thread::id threadId() const { return thread_.get_id(); }

private:
    struct Entry {
        std::string what;
        Job job;
    };

    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, Entry> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
