/*
 * Drives the root node through start, run and end, choosing the step from the stored root status.
 */
#include "framework/tree/Tree.hpp"

namespace GameLib::Tree {

std::any Tree::getData(const std::string& key) const {
    auto found = data.find(key);
    return found == data.end() ? std::any() : found->second;
}

NodeStatus Tree::OnUpdate(float time) {
    // Stopping leaves rootNodeStatus as it is, so a running root later resumes without a second
    // OnStart.
    if (!disable_ || !rootNode)
        return NodeStatus::inactive;
    if (rootNodeStatus == NodeStatus::inactive)
        rootNode->OnStart();
    if (rootNodeStatus == NodeStatus::finish)
        return NodeStatus::finish;
    rootNodeStatus = rootNode->OnRun(time);
    if (rootNodeStatus == NodeStatus::finish)
        rootNode->OnEnd();
    return rootNodeStatus;
}

}  // namespace GameLib::Tree
