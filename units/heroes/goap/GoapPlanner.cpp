/*
 * Searches forward from the world state for action chains that make one goal fact true. plan
 * resets and filters the actions, buildGraph grows a tree of pooled nodes and collects those that
 * reach the goal, and the best leaf is then walked back to the root. Nodes, states and action sets
 * all come from NodeManager, and are given back together once the result no longer needs them.
 */
#include "units/heroes/goap/GoapPlanner.hpp"

#include "units/heroes/goap/GoapAction.hpp"
#include "units/heroes/goap/IGoap.hpp"

std::optional<std::deque<GoapAction*>> GoapPlanner::plan(engine::GameObject& agent,
                                                         const std::vector<GoapAction*>& availableActions,
                                                         const FactMap& worldState, const Goal& goal,
                                                         IGoap& provider) {
    // All resets come before the first check, since a check may set the target that doReset
    // clears.
    for (GoapAction* action : availableActions)
        action->doReset();
    GoapActionSet* usable = NodeManager::GetFreeActionSet();
    for (GoapAction* action : availableActions)
        if (action->checkProceduralPrecondition(agent, provider.GetBlackBoard()))
            usable->push_back(action);

    std::vector<GoapNode*> leaves;
    // The root carries no action and is not tested against the goal, so even a goal that already
    // holds needs a chain of at least one action.
    GoapNode* root = NodeManager::GetFreeNode(nullptr, 0.0f, 0.0f, &worldState, nullptr);
    if (!buildGraph(*root, leaves, *usable, goal)) {
        NodeManager::Release();
        return std::nullopt;
    }
    GoapNode* best = nullptr;
    // With default cost and weight, a two-action chain (2, 2) and a one-action chain (1, 1) tie,
    // so the one found later wins.
    for (GoapNode* leaf : leaves)
        if (best == nullptr || leaf->BetterThen(*best))
            best = leaf;
    std::deque<GoapAction*> chain;
    // Parents lead from last action to first, so pushing at the front restores running order. This
    // must finish before Release gives the nodes back.
    for (GoapNode* node = best; node != nullptr; node = node->parent)
        if (node->action != nullptr)
            chain.push_front(node->action);
    NodeManager::Release();
    return chain;
}

bool GoapPlanner::buildGraph(GoapNode& parent, std::vector<GoapNode*>& leaves, const GoapActionSet& usable,
                             const Goal& goal) {
    bool found = false;
    for (GoapAction* action : usable) {
        if (!inState(action->Preconditions(), *parent.state))
            continue;
        const FactMap* state = populateState(*parent.state, action->Effects());
        GoapNode* node = NodeManager::GetFreeNode(&parent, parent.runningCost + action->GetCost(),
                                                  parent.weight + action->GetWeight(), state, action);
        // An action that needs nothing can only start a chain, and every later action must use
        // a fact that the one before it made.
        if (action->Preconditions().empty() && parent.action != nullptr)
            continue;
        if (parent.action != nullptr && !CondRelation(action->Preconditions(), parent.action->Effects()))
            continue;
        // A branch ends at the goal; longer chains through this node are not explored.
        if (FillGoal(goal, *state)) {
            leaves.push_back(node);
            found = true;
        } else {
            // The recursive call stands left of the ||, because short-circuiting would otherwise
            // skip this branch once a leaf had been found.
            found = buildGraph(*node, leaves, *actionSubset(usable, action), goal) || found;
        }
    }
    return found;
}

// An empty test passes in any state.
bool GoapPlanner::inState(const FactMap& test, const FactMap& state) {
    for (const auto& [key, value] : test)
        if (!state.Holds(key, value))
            return false;
    return true;
}

FactMap* GoapPlanner::populateState(const FactMap& current, const FactMap& change) {
    FactMap* state = NodeManager::GetFreeState();
    // A pooled state may still hold facts from earlier use.
    state->Clear();
    for (const auto& [key, value] : current)
        state->Set(key, value);
    // Stored second, so the action's effects win over the current facts.
    for (const auto& [key, value] : change)
        state->Set(key, value);
    return state;
}

// One shared fact is enough: after an action that makes a, one needing a and b qualifies, while
// inState has checked both.
bool GoapPlanner::CondRelation(const FactMap& preconditions, const FactMap& previousEffects) {
    for (const auto& [key, value] : preconditions)
        if (previousEffects.Holds(key, value))
            return true;
    return false;
}

bool GoapPlanner::FillGoal(const Goal& goal, const FactMap& state) {
    return state.Holds(goal.first, goal.second);
}

// Leaving out the action just used bounds the depth: three usable actions give chains of at most
// three.
GoapActionSet* GoapPlanner::actionSubset(const GoapActionSet& actions, const GoapAction* removeMe) {
    GoapActionSet* subset = NodeManager::GetFreeActionSet();
    for (GoapAction* action : actions)
        if (action != removeMe)
            subset->push_back(action);
    return subset;
}
