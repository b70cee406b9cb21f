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
// A dispatch walks a list through its own reference. A list that no dispatch holds is changed
// in place; one that a walk holds is replaced by a changed copy, so the walk never sees the
// change. Thousands of level buttons subscribe at start-up: copying on every add would make
// that quadratic.
using SharedList = std::shared_ptr<ListenerList>;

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

bool IsDead(const EventListener& listener) {
    return !listener.IsOwnerAlive();
}

// The list stored for an entry, made the entry's alone first when a dispatch is walking it.
ListenerList& Writable(SharedList& stored) {
    if (stored.use_count() > 1)
        stored = std::make_shared<ListenerList>(*stored);
    return *stored;
}

}  // namespace

void EventCenter::addListener(EventName eventName, const EventListener& listener) {
    EventTable& events = Events();
    auto entry = events.find(eventName.view());
    if (entry == events.end()) {
        events.emplace(std::string(eventName.view()), std::make_shared<ListenerList>(ListenerList{listener}));
        return;
    }
    ListenerList& list = Writable(entry->second);
    // A destroyed scene object's listener can never run again; let such registrations go
    // when the list would grow anyway, which keeps adding amortised constant time.
    if (list.size() == list.capacity())
        std::erase_if(list, IsDead);
    list.push_back(listener);
}

void EventCenter::removeListener(EventName eventName, const EventListener& listener) {
    EventTable& events = Events();
    auto entry = events.find(eventName.view());
    if (entry == events.end())
        return;
    const ListenerList& old = *entry->second;
    const auto last = std::find(old.rbegin(), old.rend(), listener);
    if (last == old.rend())
        return;
    const auto index = static_cast<std::size_t>(std::distance(old.begin(), last.base()) - 1);
    ListenerList& list = Writable(entry->second);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    if (list.empty())
        events.erase(entry);
}

void EventCenter::dispatchEvent(EventName eventName, const EventData& data) {
    ++g_dispatches;
    EventTable& events = Events();
    auto entry = events.find(eventName.view());
    if (entry == events.end())
        return;
    // Holding the handle marks the list as walked: whatever the listeners add, remove or clear
    // meanwhile goes to a copy, and this list stays alive and unchanged.
    const std::shared_ptr<const ListenerList> snapshot = entry->second;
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
