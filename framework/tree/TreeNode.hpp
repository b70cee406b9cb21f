#pragma once

namespace GameLib::Tree {

class Tree;

// There is no failure status: a node runs until it finishes.
enum class NodeStatus { inactive = 0, running = 1, finish = 2 };

// Base of every behaviour-tree node: three steps, start, run and end.
class TreeNode {
public:
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;
    virtual ~TreeNode() = default;

    // The owning tree, or null; set by the user, never by the tree.
    Tree* ower = nullptr;

    // Called before the node's first run.
    virtual void OnStart() {}
    // One step with the caller's time value: running or finish, never inactive.
    virtual NodeStatus OnRun(float time) {
        (void)time;
        return NodeStatus::finish;
    }
    // Called once after a run returned finish.
    virtual void OnEnd() {}

protected:
    TreeNode() = default;
};

// Leaf bases for users to derive from; they add nothing.
class ActionNode : public TreeNode {
protected:
    ActionNode() = default;
};

class ConditionalNode : public TreeNode {
protected:
    ConditionalNode() = default;
};

}  // namespace GameLib::Tree
