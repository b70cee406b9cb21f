#pragma once

#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "units/heroes/goap/FactMap.hpp"

class BlackBoard;

// One thing a planning unit can do, a component of its scene object: the facts it needs, the
// facts it makes, its cost, and a check of the game state run before each search. The order of
// a unit's action components is the order of the checks, of the search and of its tie-breaks.
class GoapAction : public engine::Behaviour {
public:
    bool inRange = false;
    float Cost = 1.0f;
    float Risk = 0.0f;
    float Return = 1.0f;
    // What the action works on; its check sets it.
    engine::Ref<engine::GameObject> target;

    virtual float GetCost() const { return Cost; }
    // (1 - Risk) x Return: the chain's weight counts its actions when both keep their defaults.
    virtual float GetWeight() const { return (1.0f - Risk) * Return; }
    virtual engine::Vector3 GetTargetPos() const;

    // Clears the action's own flags before a new plan.
    virtual void reset() = 0;
    virtual bool isDone() = 0;
    // Whether the action can run now; may pick a target and change the game (the hero's enemy
    // search blocks the monster it finds).
    virtual bool checkProceduralPrecondition(engine::GameObject& agent, BlackBoard& bb) = 0;
    // One step of the action; false when it failed, which aborts the plan.
    virtual bool perform(engine::GameObject& agent, BlackBoard& bb) = 0;
    // Whether the unit must be brought into range before it performs.
    virtual bool requiresInRange() = 0;

    void doReset();
    bool isInRange() const { return inRange; }
    void setInRange(bool value) { inRange = value; }
    // A key is added once; adding it twice is a mistake of the action's construction
    // (std::logic_error).
    void addPrecondition(std::string_view key, bool value);
    void addEffect(std::string_view key, bool value);
    void removePrecondition(std::string_view key) { preconditions.Remove(key); }
    void removeEffect(std::string_view key) { effects.Remove(key); }
    const FactMap& Preconditions() const { return preconditions; }
    const FactMap& Effects() const { return effects; }

protected:
    GoapAction() = default;

private:
    FactMap preconditions;
    FactMap effects;
};
