/*
 * Holds the shared parts of a planner action: its target position, its reset and its guarded fact
 * lists.
 */
#include "units/heroes/goap/GoapAction.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/Transform.hpp"

// Without a target this gives the zero vector, which callers cannot tell from a real position
// there.
engine::Vector3 GoapAction::GetTargetPos() const {
    const engine::GameObject* object = target.Get();
    return object != nullptr ? object->transform().position() : engine::Vector3::zero;
}

void GoapAction::doReset() {
    inRange = false;
    target = nullptr;
    reset();
}

// FactMap::Set would silently overwrite a repeated key, hence the test first.
void GoapAction::addPrecondition(std::string_view key, bool value) {
    if (preconditions.Contains(key))
        throw std::logic_error("the action already has the precondition " + std::string(key));
    preconditions.Set(key, value);
}

void GoapAction::addEffect(std::string_view key, bool value) {
    if (effects.Contains(key))
        throw std::logic_error("the action already has the effect " + std::string(key));
    effects.Set(key, value);
}
