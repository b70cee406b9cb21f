#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/tree/TreeNode.hpp"

namespace GameLib::Tree {

// A node with ordered children, which it owns. A composite without children is simply empty:
// it finishes at its first run.
class ParentNode : public TreeNode {
public:
    // Inserts `child` at `index`, 0 to the current count; another index throws std::out_of_range.
    void AddChild(std::unique_ptr<TreeNode> child, std::size_t index);
    // Appends `child`.
    void AddChild(std::unique_ptr<TreeNode> child) { AddChild(std::move(child), childs.size()); }

    std::size_t ChildCount() const { return childs.size(); }
    TreeNode& Child(std::size_t index) const { return *childs.at(index); }

protected:
    ParentNode() = default;

    std::vector<std::unique_ptr<TreeNode>> childs;
    // One status per child; resized to the children when they start.
    std::vector<NodeStatus> childStatuses;

    // Every child inactive again.
    void ResetStatuses() { childStatuses.assign(childs.size(), NodeStatus::inactive); }
    // The status of child i; a child added after the start counts as inactive.
    NodeStatus& StatusOf(std::size_t index);
};

}  // namespace GameLib::Tree
