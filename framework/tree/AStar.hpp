#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_set>
#include <vector>

#include "framework/tree/Grid.hpp"

namespace GameLib::Utils::FindPath {

// A* over a Grid: eight neighbours, no corner cutting (a diagonal step needs both orthogonal
// neighbours walkable), diagonal steps cost sqrt 2.
class AStar final {
public:
    AStar() = default;

    // True when a path was found; it is left in `path`, end cell first, start cell last. A start
    // or end outside the grid finds no path.
    bool findPath(Grid& _grid, std::int32_t startX, std::int32_t startY, std::int32_t endX,
                  std::int32_t endY);

    std::vector<Node*> closeList;
    float diagCost = 1.4142135f;
    Node* endNode = nullptr;
    Grid* grid = nullptr;
    std::function<float(const Node&)> heuristic;
    std::vector<Node*> openList;
    std::deque<Node*> path;  // first in, first out: the end cell comes out first
    Node* startNode = nullptr;
    float straightCost = 1.0f;

    // The estimate findPath installs.
    float diagonal(const Node& node) const;

private:
    bool search();
    bool buildPath();
    float manhattan(const Node& node) const;
    float euclidian(const Node& node) const;

    std::unordered_set<const Node*> listed_;  // in openList or closeList
};

}  // namespace GameLib::Utils::FindPath
