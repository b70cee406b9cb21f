/*
 * Checks the grid path search: shortest routes, blocked and costly cells, failed searches and
 * reuse of a grid. Each test builds a Grid, alters single nodes, and reads the outcome from the
 * search object, whose path runs from the end cell back to the start and whose endNode carries the
 * total cost in G. A straight step costs 1 and a diagonal one the square root of 2.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/tree/AStar.hpp"

namespace GameLib::Utils::FindPath {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Copies coordinates out of the nodes and keeps the path's order, end cell first, so expected
// lists are written backwards.
Cells PathCells(const AStar& search) {
    Cells cells;
    for (const Node* node : search.path)
        cells.emplace_back(node->x, node->y);
    return cells;
}

TEST(AStar, PathFromACellToItselfHoldsThatCell) {
    Grid grid(3, 3, NodeType::Walk);
    AStar search;
    ASSERT_TRUE(search.findPath(grid, 1, 1, 1, 1));
    EXPECT_EQ(PathCells(search), (Cells{{1, 1}}));
}

TEST(AStar, OpenGridTakesTheDiagonalAndThePathComesEndFirst) {
    Grid grid(3, 3, NodeType::Walk);
    AStar search;
    ASSERT_TRUE(search.findPath(grid, 0, 0, 2, 2));
    EXPECT_EQ(PathCells(search), (Cells{{2, 2}, {1, 1}, {0, 0}}));
    EXPECT_FLOAT_EQ(search.endNode->G, 2 * 1.4142135f);
}

TEST(AStar, DiagonalStepsDoNotCutBlockedCorners) {
    Grid grid(3, 3, NodeType::Walk);
    // The diagonal from (0,0) to (1,1) passes the corner of this cell. One blocked neighbour is
    // enough to forbid it, so the route takes two straight steps and costs 2 instead of 1.41.
    grid.getNode(1, 0).type = NodeType::None;
    AStar search;
    ASSERT_TRUE(search.findPath(grid, 0, 0, 1, 1));
    EXPECT_EQ(PathCells(search), (Cells{{1, 1}, {0, 1}, {0, 0}}));
    EXPECT_FLOAT_EQ(search.endNode->G, 2.0f);
}

TEST(AStar, CostlyCellsAreWalkedAround) {
    Grid grid(3, 3, NodeType::Walk);
    grid.getNode(1, 1).costMultiplier = 10.0f;
    AStar search;
    ASSERT_TRUE(search.findPath(grid, 0, 1, 2, 1));
    const Cells cells = PathCells(search);
    ASSERT_EQ(cells.size(), 3u);
    // Passing above or below the costly centre takes two diagonals, 2.83 either way. Which side
    // wins is left open; only the centre is ruled out.
    EXPECT_NE(cells[1], (std::pair<int, int>{1, 1}));
    EXPECT_FLOAT_EQ(search.endNode->G, 2 * 1.4142135f);
}

TEST(AStar, WallWithAGapIsPassedThroughTheGap) {
    // x = 2 is a wall except at y = 4.
    Grid grid(5, 5, NodeType::Walk);
    for (int y = 0; y < 4; ++y)
        grid.getNode(2, y).type = NodeType::None;
    AStar search;
    ASSERT_TRUE(search.findPath(grid, 0, 0, 4, 0));
    bool throughGap = false;
    for (const Node* node : search.path) {
        EXPECT_NE(node->type, NodeType::None);
        if (node->x == 2)
            throughGap = node->y == 4;
    }
    EXPECT_TRUE(throughGap);
}

TEST(AStar, BlockedEndOrEnclosedStartFindsNoPath) {
    Grid grid(3, 3, NodeType::Walk);
    grid.getNode(2, 2).type = NodeType::None;
    AStar search;
    EXPECT_FALSE(search.findPath(grid, 0, 0, 2, 2));
    Grid walled(3, 3, NodeType::Walk);
    // These three cells are all the neighbours of (0,0), so the search runs dry although the end
    // cell itself is open.
    walled.getNode(1, 0).type = NodeType::None;
    walled.getNode(1, 1).type = NodeType::None;
    walled.getNode(0, 1).type = NodeType::None;
    EXPECT_FALSE(search.findPath(walled, 0, 0, 2, 2));
}

TEST(AStar, PositionOutsideTheGridFindsNoPath) {
    Grid grid(3, 2, NodeType::Walk);
    AStar search;
    // The grid is 3 wide and 2 high, so x may be 0 to 2 and y 0 to 1. Each case puts one
    // coordinate just outside, first for the start, then for the end.
    const std::vector<std::vector<int>> cases = {{-1, 0, 1, 1}, {3, 0, 1, 1}, {0, 2, 1, 1},
                                                 {0, 0, 0, -1}, {0, 0, 3, 0}, {0, 0, 0, 2}};
    for (const auto& c : cases)
        EXPECT_FALSE(search.findPath(grid, c[0], c[1], c[2], c[3])) << c[0] << c[1] << c[2] << c[3];
    Grid empty;
    EXPECT_FALSE(search.findPath(empty, 0, 0, 0, 0));
    EXPECT_EQ(empty.col(), 0);
}

TEST(AStar, RepeatedSearchesOnOneGridAgree) {
    Grid grid(6, 6, NodeType::Walk);
    grid.getNode(3, 2).type = NodeType::None;
    grid.getNode(3, 3).type = NodeType::None;
    AStar search;
    ASSERT_TRUE(search.findPath(grid, 0, 3, 5, 3));
    const Cells first = PathCells(search);
    const float cost = search.endNode->G;
    // A search in another direction between the two equal ones: costs or links it left in the
    // shared nodes would change the third result.
    ASSERT_TRUE(search.findPath(grid, 5, 5, 0, 0));
    ASSERT_TRUE(search.findPath(grid, 0, 3, 5, 3));
    EXPECT_EQ(PathCells(search), first);
    EXPECT_FLOAT_EQ(search.endNode->G, cost);
}

}  // namespace
}  // namespace GameLib::Utils::FindPath
