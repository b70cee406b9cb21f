/*
 * Searches a Grid for a route by repeatedly taking the open cell with the lowest F and improving
 * its neighbours, then follows the parent links back from the end. The working values live in the
 * grid's own cells, so one grid serves one search at a time, and the pointers kept here hold only
 * while its cell lists are not resized.
 */
#include "framework/tree/AStar.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace GameLib::Utils::FindPath {

bool AStar::findPath(Grid& _grid, std::int32_t startX, std::int32_t startY, std::int32_t endX,
                     std::int32_t endY) {
    // Assigned at every call, so a copied AStar does not go on calling the object it was copied
    // from; an estimate set from outside is replaced.
    heuristic = [this](const Node& node) { return diagonal(node); };
    grid = &_grid;
    openList.clear();
    closeList.clear();
    // Emptying this set is what voids the last search's F, G, H and parent: an unlisted cell has
    // them overwritten before they are read.
    listed_.clear();
    // A failure here or in search() leaves `path` untouched, so read it only after a true result.
    if (!grid->Contains(startX, startY) || !grid->Contains(endX, endY))
        return false;
    startNode = &grid->getNode(startX, startY);
    endNode = &grid->getNode(endX, endY);
    startNode->G = 0.0f;
    startNode->H = heuristic(*startNode);
    startNode->F = startNode->G + startNode->H;
    return search();
}

// When start and end are the same cell the loop is skipped and the path is that one cell. The end
// is tested when taken, not when opened, so a better way to it can still turn up while it waits.
bool AStar::search() {
    Node* node = startNode;
    while (node != endNode) {
        const std::int32_t startX = std::max(0, node->x - 1);
        const std::int32_t endX = std::min(grid->row() - 1, node->x + 1);
        const std::int32_t startY = std::max(0, node->y - 1);
        const std::int32_t endY = std::min(grid->col() - 1, node->y + 1);
        for (std::int32_t x = startX; x <= endX; ++x) {
            for (std::int32_t y = startY; y <= endY; ++y) {
                Node& test = grid->getNode(x, y);
                // From (2,2) to (3,3), both (2,3) and (3,2) must be walkable. For a straight step
                // these two lookups give the current cell and the tested cell.
                if (&test == node || test.type == NodeType::None ||
                    grid->getNode(node->x, test.y).type == NodeType::None ||
                    grid->getNode(test.x, node->y).type == NodeType::None)
                    continue;
                const float cost = (node->x == test.x || node->y == test.y) ? straightCost : diagCost;
                const float g = node->G + cost * test.costMultiplier;
                const float h = heuristic(test);
                const float f = g + h;
                const bool listed = listed_.contains(&test);
                // H depends only on the cell's position, so a lower F here means a cheaper way
                // from the start.
                if (!listed || f < test.F) {
                    // A cell already closed takes the better way but is not opened again.
                    test.F = f;
                    test.G = g;
                    test.H = h;
                    test.parent = node;
                    if (!listed) {
                        openList.push_back(&test);
                        listed_.insert(&test);
                    }
                }
            }
        }
        closeList.push_back(node);
        // The start never passes through openList, so this is where it becomes listed and cannot
        // be opened by a neighbour.
        listed_.insert(node);
        if (openList.empty())
            return false;
        // Stable, so cells of equal F are taken in the order they were opened.
        std::stable_sort(openList.begin(), openList.end(),
                         [](const Node* a, const Node* b) { return a->F < b->F; });
        node = openList.front();
        openList.erase(openList.begin());
    }
    return buildPath();
}

bool AStar::buildPath() {
    path.clear();
    Node* node = endNode;
    path.push_back(node);
    // Non-negative costs cannot make the parents loop; a negative cost multiplier can, so the
    // walk is bounded by the cells the search has seen.
    const std::size_t limit = listed_.size() + 1;
    while (node != startNode) {
        node = node->parent;
        if (!node || path.size() > limit) {
            path.clear();
            return false;
        }
        path.push_back(node);
    }
    return true;
}

// An offset of 5 by 2 counts 2 diagonal and 3 straight steps, about 5.83. Multipliers are ignored,
// so cells with one below 1 can cost less than estimated.
float AStar::diagonal(const Node& node) const {
    const std::int32_t dx = std::abs(node.x - endNode->x);
    const std::int32_t dy = std::abs(node.y - endNode->y);
    const std::int32_t diag = std::min(dx, dy);
    return diagCost * static_cast<float>(diag) + straightCost * static_cast<float>(dx + dy - 2 * diag);
}

// The same 5 by 2 offset gives 7 here, as diagonal steps are not considered.
float AStar::manhattan(const Node& node) const {
    return straightCost * static_cast<float>(std::abs(node.x - endNode->x)) +
           straightCost * static_cast<float>(std::abs(node.y - endNode->y));
}

// Straight-line distance: an offset of 3 by 4 gives 5.
float AStar::euclidian(const Node& node) const {
    const std::int32_t dx = node.x - endNode->x;
    const std::int32_t dy = node.y - endNode->y;
    return straightCost * static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace GameLib::Utils::FindPath
