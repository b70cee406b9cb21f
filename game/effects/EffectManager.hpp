#pragma once

#include <cstddef>

#include "units/effects/IEffect.hpp"

namespace GameLogic::Control {

// The one list of running effects. Whoever starts an effect plays it and registers it here;
// from then on the manager steps it once per logic step, in registration order, and releases
// it (back to the effect pool) in the step in which it reports that it is over. A static class
// alive for the whole run; main thread only, inside the controller's fixed step and the
// level's disposal.
//
// The list may change while a step walks it: an effect registered during the walk is stepped
// in the same pass, one removed during the walk is not stepped again, and none is skipped.
// The manager holds references only; an effect that is a scene component is forgotten, never
// called again, once its object has been destroyed.
class EffectManager final {
public:
    using IEffect = GameLogic::Map::Unit::IEffect;

    EffectManager() = delete;

    // Appends the effect; an effect is registered once per Play.
    static void addEffect(IEffect& e);
    // Takes the first registration of the effect out of the list, then releases it (also when it
    // was not registered).
    static void removeEffect(IEffect& e);
    // Releases every registered effect, in order, and empties the list. An effect registered by
    // one of those releases stays registered.
    static void removeAll();
    // One logic step: every effect steps, then those found over are released, in the order they
    // were found. Calling it from inside an effect's step is an error (logged, ignored).
    static void OnFrameUpdate();

    // Registrations in the list (a twice-registered effect counts twice).
    static std::size_t effectCount();
    static bool isRegistered(IEffect& e);

    // Forgets every registration without releasing anything (tests; a new run in one process).
    static void ResetForTests();
};

}  // namespace GameLogic::Control
