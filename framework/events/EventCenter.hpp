#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/events/EventListener.hpp"

namespace GameLib::Event {

// The one event table of the run. A notice is an event name (compared exactly, case
// sensitive) and an EventData; dispatch calls every listener of the name at once, on the
// caller's thread, first registered first. Main thread only: work finishing on other
// threads hands its dispatch to the main-thread queue first.
//
// A dispatch walks the list it took when it began. Adding or removing stores a new list in
// place of the old one, so listeners added during a dispatch are first called by the next
// dispatch, and listeners removed during it are still called by this one. A listener that
// throws ends the dispatch: the exception leaves dispatchEvent and later listeners are not
// called for that event.
//
// A null C string as a name is an argument error (std::invalid_argument) in every operation,
// and nothing changes.
class EventCenter final {
public:
    EventCenter() = delete;

    // Registers at the end of the name's list; the same listener may be registered twice.
    static void addListener(EventName eventName, const EventListener& listener);
    // Removes the most recently added registration equal to the listener; none is no error.
    static void removeListener(EventName eventName, const EventListener& listener);
    static void dispatchEvent(EventName eventName, const EventData& data = {});
    // Forgets every registration.
    static void clearup();

    // Static-class listeners: a free or static member function.
    static void addListener(EventName eventName, EventListener::Function function) {
        addListener(eventName, EventListener(function));
    }
    static void removeListener(EventName eventName, EventListener::Function function) {
        removeListener(eventName, EventListener(function));
    }

    // A member function on its owner. A scene-object owner (a component or game object) is
    // skipped once destroyed; a plain owner must remove its listeners before it goes.
    template <class O, class C>
    requires std::derived_from<O, C>
    static void addListener(EventName eventName, O& owner, EventListener::Member<C> member) {
        addListener(eventName, EventListener(owner, member));
    }
    template <class O, class C>
    requires std::derived_from<O, C>
    static void removeListener(EventName eventName, O& owner, EventListener::Member<C> member) {
        removeListener(eventName, EventListener(owner, member));
    }

    // Whether the name has an entry (a name whose last registration went has none).
    static bool hasListeners(EventName eventName);
    // Registrations stored for the name, duplicates counted.
    static std::size_t listenerCount(EventName eventName);
    // How many dispatches have begun, nested ones included. A listener that answers many
    // registrations of one dispatch alike can take a costly value once per dispatch: the count
    // is the same for every listener of that dispatch unless a listener dispatches again.
    static std::uint64_t dispatchCount();
};

}  // namespace GameLib::Event
