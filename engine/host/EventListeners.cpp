/*
 * Keeps one process-wide list of listeners and hands an event to them in the order they were
 * added. The id given out on adding is the only handle for removal.
 */
#include "engine/host/EventListeners.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Guard.hpp"

namespace engine {
namespace {

struct Entry {
    int id;
    EventListener listener;
};

std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}
// Starts at 1, so HostServices can use 0 for no listener.
int g_nextId = 1;

}  // namespace

int AddEventListener(EventListener listener) {
    const int id = g_nextId++;
    Listeners().push_back({id, std::move(listener)});
    return id;
}

void RemoveEventListener(int id) {
    auto& listeners = Listeners();
    listeners.erase(
        std::remove_if(listeners.begin(), listeners.end(), [id](const Entry& e) { return e.id == id; }),
        listeners.end());
}

void DispatchEvent(const SDL_Event& event) {
    // A listener may add or remove listeners while it runs; walk a snapshot.
    const std::vector<Entry> snapshot = Listeners();
    // A listener removed during this walk still hears this event; one added hears only later ones.
    for (const Entry& entry : snapshot)
        Guarded("event listener", "SDL event", [&] { entry.listener(event); });
}

}  // namespace engine
