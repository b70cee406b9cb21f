#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "units/heroes/goap/FactMap.hpp"
#include "units/heroes/goap/NodeManager.hpp"

namespace engine {
class GameObject;
}
class GoapAction;
class IGoap;

// The search for one goal: every chain of distinct usable actions that turns the world state
// into the goal fact, depth first and exhaustive, the best leaf chosen by GoapNode::BetterThen.
// Not re-entrant: the pools are shared, so an action's check must not plan.
class GoapPlanner {
public:
    using Goal = std::pair<std::string, bool>;

    // The best chain, first action first; none when no chain reaches the goal. Every available
    // action is reset and checked once, in order, before the search, whatever the goal.
    std::optional<std::deque<GoapAction*>> plan(engine::GameObject& agent,
                                                const std::vector<GoapAction*>& availableActions,
                                                const FactMap& worldState, const Goal& goal, IGoap& provider);

    static bool inState(const FactMap& test, const FactMap& state);
    // A pooled copy of `current` with every entry of `change` stored over it.
    static FactMap* populateState(const FactMap& current, const FactMap& change);
    // Some precondition is one of the previous action's effects, with the same value.
    static bool CondRelation(const FactMap& preconditions, const FactMap& previousEffects);
    static bool FillGoal(const Goal& goal, const FactMap& state);
    static GoapActionSet* actionSubset(const GoapActionSet& actions, const GoapAction* removeMe);

private:
    bool buildGraph(GoapNode& parent, std::vector<GoapNode*>& leaves, const GoapActionSet& usable,
                    const Goal& goal);
};
