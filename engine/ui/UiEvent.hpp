#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Guard.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/UiActions.hpp"

namespace engine {

// A widget's event (onClick, onValueChanged, ...): a list of listeners called in the order they
// were added. Each listener runs through the engine's guard, so one that throws is logged with
// the widget's name and the others still run. A listener removed while the event is being
// invoked is not called afterwards in that invocation; one added during it waits for the next.
// The event is a member of its widget and is not copied when the widget is cloned; the calls a
// template binds (UiCall, a field of the widget) run first, then the listeners added in code.
// A listener tied to an owner object is skipped and dropped once that owner is gone.
template <class... Args>
class UiEvent final {
public:
    using Listener = std::function<void(Args...)>;

    // `owner` names the widget in log lines; `hook` names the event ("onClick").
    UiEvent(const Object& owner, const char* hook, const std::vector<UiCall>* templateCalls = nullptr)
        : owner_(&owner), hook_(hook), templateCalls_(templateCalls) {}
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) { return Add(std::move(listener), ObjectId{}); }
    // Called only while `owner` lives.
    int AddListener(const Object& owner, Listener listener) { return Add(std::move(listener), owner.Id()); }
    void RemoveListener(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() {
        for (auto& entry : entries_)
            entry->removed = true;
        entries_.clear();
    }
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    // Stops early when a listener destroys the widget itself.
    void Invoke(Args... args) {
        const ObjectId self = owner_->Id();
        if (templateCalls_) {
            UiActions::Invoke(*templateCalls_, *owner_, hook_);
            if (!Object::IsAlive(self))
                return;
        }
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!Object::IsAlive(self))
                return;
            if (entry->removed)
                continue;
            if (entry->owner && !Object::IsAlive(entry->owner)) {
                RemoveListener(entry->id);
                continue;
            }
            Guarded(*owner_, hook_, [&] { entry->listener(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
        ObjectId owner;
        bool removed = false;
    };

    int Add(Listener listener, ObjectId owner) {
        const int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), owner}));
        return id;
    }

    const Object* owner_;
    const char* hook_;
    const std::vector<UiCall>* templateCalls_;
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace engine
