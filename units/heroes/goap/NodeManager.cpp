/*
 * Hands out planner objects by moving their owning pointer from a free list to a used list, and
 * creates one only when the free list is empty. Callers get raw pointers, which stay valid while
 * the vectors grow because only the owning pointers move. Releasing moves ownership back without
 * destroying anything.
 */
#include "units/heroes/goap/NodeManager.hpp"

namespace {

template <class T>
T* Take(std::vector<std::unique_ptr<T>>& free, std::vector<std::unique_ptr<T>>& used) {
    std::unique_ptr<T> object;
    if (free.empty()) {
        object = std::make_unique<T>();
    } else {
        object = std::move(free.back());
        free.pop_back();
    }
    T* taken = object.get();
    used.push_back(std::move(object));
    return taken;
}

}  // namespace

GoapNode* NodeManager::GetFreeNode(GoapNode* parent, float runningCost, float weight, const FactMap* state,
                                   GoapAction* action) {
    GoapNode* node = Take(_freeNodes, _usedNodes);
    node->ReInit(parent, runningCost, weight, state, action);
    return node;
}

FactMap* NodeManager::GetFreeState() {
    return Take(_freeState, _usedState);
}

GoapActionSet* NodeManager::GetFreeActionSet() {
    GoapActionSet* set = Take(_freeSubset, _usedSubset);
    // A reused set still holds the actions of its last search.
    set->clear();
    return set;
}

void NodeManager::ReleaseNode() {
    moveAll(_usedNodes, _freeNodes);
}

void NodeManager::ReleaseState() {
    moveAll(_usedState, _freeState);
}

void NodeManager::ReleaseSubset() {
    moveAll(_usedSubset, _freeSubset);
}

void NodeManager::Release() {
    ReleaseNode();
    ReleaseState();
    ReleaseSubset();
}
