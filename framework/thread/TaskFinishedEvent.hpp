#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace GameLib {

// The end notice of a task: handlers of (bool manual), manual being true when the task was
// stopped by hand. Handlers run in subscription order; one may unsubscribe during the call.
class TaskFinishedEvent final {
public:
    using Handler = std::function<void(bool manual)>;

    // Returns an id for Remove.
    int Add(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasSubscribers() const { return !handlers_.empty(); }

    void Invoke(bool manual) const {
        auto handlers = handlers_;
        for (const auto& entry : handlers)
            if (entry.second)
                entry.second(manual);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace GameLib
