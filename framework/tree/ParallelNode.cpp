/*
 * Advances the unfinished children in index order within one call, keeping their progress in the
 * status list inherited from ParentNode.
 */
#include "framework/tree/ParallelNode.hpp"

namespace GameLib::Tree {

NodeStatus ParallelNode::OnRun(float time) {
    bool allDone = true;
    for (std::size_t i = 0; i < childs.size(); ++i) {
        if (StatusOf(i) == NodeStatus::finish)
            continue;
        TreeNode& child = *childs[i];
        if (StatusOf(i) == NodeStatus::inactive)
            child.OnStart();
        const NodeStatus result = child.OnRun(time);
        // Saving the result keeps OnStart from being called again on the next step.
        StatusOf(i) = result;
        if (result == NodeStatus::running)
            allDone = false;
        if (result == NodeStatus::finish)
            child.OnEnd();
    }
    return allDone ? NodeStatus::finish : NodeStatus::running;
}

}  // namespace GameLib::Tree
