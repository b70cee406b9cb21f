/*
 * Inserts children by position and hands out status slots that grow on demand.
 */
#include "framework/tree/ParentNode.hpp"

#include <iterator>
#include <stdexcept>
#include <string>

namespace GameLib::Tree {

void ParentNode::AddChild(std::unique_ptr<TreeNode> child, std::size_t index) {
    if (index > childs.size())
        throw std::out_of_range("AddChild: index " + std::to_string(index) + " is beyond the " +
                                std::to_string(childs.size()) + " children");
    childs.insert(childs.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

NodeStatus& ParentNode::StatusOf(std::size_t index) {
    // With 2 statuses and index 2 the list grows to 3. Growing may reallocate, so a reference from
    // an earlier call must not be kept.
    if (childStatuses.size() <= index)
        childStatuses.resize(index + 1, NodeStatus::inactive);
    return childStatuses[index];
}

}  // namespace GameLib::Tree
