/*
 * Steps through the children in order, remembering its place between calls in currentChildIndex,
 * which OnEnd sets back to 0.
 */
#include "framework/tree/SequenceNode.hpp"

namespace GameLib::Tree {

NodeStatus SequenceNode::OnRun(float time) {
    // The loop lets a child that finishes at once hand over to the next within the same call.
    for (;;) {
        if (currentChildIndex < 0 || static_cast<std::size_t>(currentChildIndex) >= childs.size())
            return NodeStatus::finish;
        const auto index = static_cast<std::size_t>(currentChildIndex);
        TreeNode& child = *childs[index];
        if (StatusOf(index) == NodeStatus::inactive)
            child.OnStart();
        const NodeStatus result = child.OnRun(time);
        StatusOf(index) = result;
        if (result != NodeStatus::finish)
            return NodeStatus::running;  // the next call resumes this child
        child.OnEnd();
        ++currentChildIndex;
    }
}

}  // namespace GameLib::Tree
