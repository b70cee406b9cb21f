/*
 * Files towers in a grid of five elements by three levels. nodeOf turns a tower's element and id
 * into a node for both adding and removing, so these two values must not change while a tower is
 * filed, or removal searches the wrong node.
 */
#include "units/towers/TowerTree.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

void TowerTreeNode::addChild(Tower& t) {
    if (std::find(childs.begin(), childs.end(), &t) == childs.end())
        childs.emplace_back(&t);
}

void TowerTreeNode::removeChild(Tower& t) {
    const auto it = std::find(childs.begin(), childs.end(), &t);
    if (it != childs.end())
        childs.erase(it);
}

// Level n sits at index n - 1, the layout that nodeOf and getTowers rely on.
TowerTree::TowerTree() {
    for (std::int32_t e = 1; e <= 5; ++e) {
        std::vector<TowerTreeNode>& nodes = data[e];
        for (std::int32_t lv = 1; lv <= 3; ++lv)
            nodes.push_back(TowerTreeNode{lv, e, {}});
    }
}

TowerTreeNode* TowerTree::nodeOf(const Tower& t) {
    const std::int32_t e = t.WuXingID;
    const auto nodes = data.find(e);
    // Zero-based level, computed in 64 bits so extreme ids cannot overflow. Element 2 starts at 10
    // * 2 + 10001 = 10021, so id 10022 gives k = 1, level 2.
    const std::int64_t k = static_cast<std::int64_t>(t.id) - (10 * static_cast<std::int64_t>(e) + 10001);
    if (nodes == data.end() || k < 0) {
        engine::Log::Error(
            "tower " + std::to_string(t.id) + " of element " + std::to_string(e) +
            " has no place in the tower index: it needs an element 1-5 and a tower id of that element");
        return nullptr;
    }
    // The cap puts higher ids in the last node: id 10025 of element 2 gives k = 4, which becomes
    // index 2.
    return &nodes->second[static_cast<std::size_t>(std::min<std::int64_t>(k, 2))];
}

bool TowerTree::addTower(Tower& t) {
    TowerTreeNode* node = nodeOf(t);
    if (node == nullptr)
        return false;
    node->addChild(t);
    return true;
}

bool TowerTree::removeTower(Tower& t) {
    TowerTreeNode* node = nodeOf(t);
    if (node == nullptr)
        return false;
    node->removeChild(t);
    return true;
}

std::vector<engine::Ref<Tower>>& TowerTree::getTowers(std::int32_t wuxingId, std::int32_t lv) {
    // Level 0 turns into a huge index in the cast, which at() rejects.
    return data.at(wuxingId).at(static_cast<std::size_t>(lv - 1)).childs;
}

void TowerTree::dropMissing() {
    for (auto& [element, nodes] : data)
        for (TowerTreeNode& node : nodes)
            std::erase_if(node.childs, [](const engine::Ref<Tower>& t) { return !t; });
}

}  // namespace GameLogic::Map::Unit
