#pragma once

#include <SDL2/SDL_events.h>

#include <functional>

namespace engine {

// Every SDL event the desktop host polls is handed to these listeners, in the order they were
// added, before the host acts on it itself (focus, close, Escape). The input system registers
// one; the headless host polls nothing, so listeners never hear from it.
using EventListener = std::function<void(const SDL_Event&)>;

// Returns an id for RemoveEventListener. Main thread only.
int AddEventListener(EventListener listener);
void RemoveEventListener(int id);
// Called by the desktop host for each polled event; a listener that throws is logged and the
// others still hear the event.
void DispatchEvent(const SDL_Event& event);

}  // namespace engine
