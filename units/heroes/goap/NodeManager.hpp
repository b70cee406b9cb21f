#pragma once

#include <memory>
#include <vector>

#include "units/heroes/goap/FactMap.hpp"
#include "units/heroes/goap/GoapNode.hpp"

class GoapAction;

// An ordered set of actions (a planner's usable actions and their subsets).
using GoapActionSet = std::vector<GoapAction*>;

// The planner's pools of nodes, fact maps and action sets, shared by every agent and grown to
// the largest search seen. Everything taken during one planning call is in use until Release;
// nothing outside a planning call holds pooled objects.
class NodeManager {
public:
    NodeManager() = delete;

    static GoapNode* GetFreeNode(GoapNode* parent, float runningCost, float weight, const FactMap* state,
                                 GoapAction* action);
    // A fact map in use; the caller clears it.
    static FactMap* GetFreeState();
    // An empty action set in use.
    static GoapActionSet* GetFreeActionSet();
    static void ReleaseNode();
    static void ReleaseState();
    static void ReleaseSubset();
    static void Release();

    // Objects in use and free, for the pools' tests.
    static std::size_t UsedNodes() { return _usedNodes.size(); }
    static std::size_t PooledNodes() { return _usedNodes.size() + _freeNodes.size(); }

private:
    template <class T>
    static void moveAll(std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to) {
        for (auto& entry : from)
            to.push_back(std::move(entry));
        from.clear();
    }

    static inline std::vector<std::unique_ptr<GoapNode>> _usedNodes;
    static inline std::vector<std::unique_ptr<GoapNode>> _freeNodes;
    static inline std::vector<std::unique_ptr<FactMap>> _usedState;
    static inline std::vector<std::unique_ptr<FactMap>> _freeState;
    static inline std::vector<std::unique_ptr<GoapActionSet>> _usedSubset;
    static inline std::vector<std::unique_ptr<GoapActionSet>> _freeSubset;
};
