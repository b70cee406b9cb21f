#pragma once

class FactMap;
class GoapAction;

// A node of the planner's search: the chain of actions from the root to here, its summed cost
// and weight, and the facts after it. Pooled by NodeManager; the state is pooled too (the
// root's is the world state itself).
class GoapNode {
public:
    GoapNode() = default;
    GoapNode(GoapNode* parentNode, float cost, float chainWeight, const FactMap* facts, GoapAction* act) {
        ReInit(parentNode, cost, chainWeight, facts, act);
    }

    GoapAction* action = nullptr;
    GoapNode* parent = nullptr;
    float runningCost = 0.0f;
    const FactMap* state = nullptr;
    float weight = 0.0f;

    void ReInit(GoapNode* parentNode, float cost, float chainWeight, const FactMap* facts, GoapAction* act) {
        parent = parentNode;
        runningCost = cost;
        weight = chainWeight;
        state = facts;
        action = act;
    }
    void Clear() { ReInit(nullptr, 0.0f, 0.0f, nullptr, nullptr); }

    // Whether this leaf beats `other`: heavier and cheaper wins, lighter and dearer loses, else
    // the relative gain in weight must match the relative rise in cost. Equal leaves give true,
    // so of equal leaves the one found last wins.
    bool BetterThen(const GoapNode& other) const {
        if (weight > other.weight && runningCost < other.runningCost)
            return true;
        if (weight < other.weight && runningCost > other.runningCost)
            return false;
        return (weight / other.weight - 1.0f) >= (runningCost / other.runningCost - 1.0f);
    }
};
