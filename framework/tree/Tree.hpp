#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/tree/TreeNode.hpp"

namespace GameLib::Tree {

// Runs a root node once per OnUpdate, with a key-value store its nodes can share. A finished
// tree stays finished, even when another root is installed.
class Tree {
public:
    Tree() = default;
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    virtual ~Tree() = default;

    // True means running, despite the name: a new tree runs; false stops it.
    bool disable() const { return disable_; }
    void setDisable(bool value) { disable_ = value; }

    // Installs the root; the root's status is not reset.
    void setRootTree(std::unique_ptr<TreeNode> root) { rootNode = std::move(root); }
    TreeNode* root() const { return rootNode.get(); }
    NodeStatus status() const { return rootNodeStatus; }

    // Stores or replaces.
    void addData(const std::string& key, std::any value) { data[key] = std::move(value); }
    // The value, or an empty any.
    std::any getData(const std::string& key) const;
    void removeData(const std::string& key) { data.erase(key); }
    void removeAllData() { data.clear(); }

    virtual NodeStatus OnUpdate(float time);

protected:
    std::unordered_map<std::string, std::any> data;
    std::unique_ptr<TreeNode> rootNode;
    NodeStatus rootNodeStatus = NodeStatus::inactive;

private:
    bool disable_ = true;
};

}  // namespace GameLib::Tree
