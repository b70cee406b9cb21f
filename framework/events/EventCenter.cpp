#include "framework/events/EventCenter.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "engine/core/StaticResets.hpp"

namespace GameLib::Event {
namespace {

using ListenerList = std::vector<EventListener>;
// Stored lists are immutable once published; a dispatch holds its own reference, so
// replacing the stored list never disturbs a walk in progress.
using SharedList = std::shared_ptr<const ListenerList>;

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

using EventTable = std::unordered_map<std::string, SharedList, NameHash, std::equal_to<>>;

EventTable& Events() {
    static EventTable events;
    return events;
}

std::uint64_t g_dispatches = 0;

// The registrations worth keeping in a new list: a destroyed scene object's listener can
// never run again, so building a new list is the moment to let it go.
ListenerList LiveCopy(const ListenerList& list) {
    ListenerList copy;
    copy.reserve(list.size() + 1);
    std::copy_if(list.begin(), list.end(), std::back_inserter(copy),
                 [](const EventListener& listener) { return listener.IsOwnerAlive(); });
    return copy;
}

}  // namespace

void EventCenter::addListener(EventName eventName, const EventListener& listener) {
    EventTable& events = Events();
    auto entry = events.find(eventName.view());
    ListenerList list = entry != events.end() ? LiveCopy(*entry->second) : ListenerList{};
    list.push_back(listener);
    auto stored = std::make_shared<const ListenerList>(std::move(list));
    if (entry != events.end()) {
        entry->second = std::move(stored);
    } else {
        events.emplace(std::string(eventName.view()), std::move(stored));
    }
}

void EventCenter::removeListener(EventName eventName, const EventListener& listener) {
    EventTable& events = Events();
    auto entry = events.find(eventName.view());
    if (entry == events.end())
        return;
    const ListenerList& old = *entry->second;
    auto last = std::find(old.rbegin(), old.rend(), listener);
    if (last == old.rend())
        return;

    ListenerList list;
    list.reserve(old.size() - 1);
    const EventListener* removed = &*last;
    for (const EventListener& registration : old)
        if (&registration != removed && registration.IsOwnerAlive())
            list.push_back(registration);
    if (list.empty()) {
        events.erase(entry);
    } else {
        entry->second = std::make_shared<const ListenerList>(std::move(list));
    }
}

void EventCenter::dispatchEvent(EventName eventName, const EventData& data) {
    ++g_dispatches;
    EventTable& events = Events();
    auto entry = events.find(eventName.view());
    if (entry == events.end())
        return;
    // Copying the handle only bumps a count: the walk below keeps this list alive and
    // unchanged whatever the listeners add, remove or clear meanwhile.
    const SharedList snapshot = entry->second;
    for (const EventListener& listener : *snapshot)
        listener(eventName.view(), data);
}

void EventCenter::clearup() {
    Events().clear();
}

bool EventCenter::hasListeners(EventName eventName) {
    return Events().contains(eventName.view());
}

std::uint64_t EventCenter::dispatchCount() {
    return g_dispatches;
}

std::size_t EventCenter::listenerCount(EventName eventName) {
    const EventTable& events = Events();
    auto entry = events.find(eventName.view());
    return entry != events.end() ? entry->second->size() : 0;
}

}  // namespace GameLib::Event

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::FrameworkCore, "GameLib::Event::EventCenter",
                                   [] { GameLib::Event::EventCenter::clearup(); });

}  // namespace
