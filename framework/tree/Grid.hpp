#pragma once

#include <cstdint>
#include <vector>

namespace GameLib::Utils::FindPath {

enum class NodeType { None = 0, Walk = 1 };  // None is blocked

// A grid cell with the search's working values.
class Node final {
public:
    Node(std::int32_t _x, std::int32_t _y) : x(_x), y(_y) {}

    float costMultiplier = 1.0f;  // multiplies the cost of stepping onto this cell
    float F = 0.0f;               // total estimate
    float G = 0.0f;               // cost from the start
    float H = 0.0f;               // estimate to the end
    Node* parent = nullptr;       // the cell the best known way comes from
    NodeType type = NodeType::None;
    std::int32_t x;
    std::int32_t y;
};

// Cells indexed first by x, then by y; filled by the user.
class Grid {
public:
    Grid() = default;
    // A width x height grid of cells of one type.
    Grid(std::int32_t width, std::int32_t height, NodeType type);
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;
    virtual ~Grid() = default;

    std::vector<std::vector<Node>> nodes;

    // An index outside the lists throws std::out_of_range.
    virtual Node& getNode(std::int32_t x, std::int32_t y);
    // The number of y values (the first column's length), 0 for an empty grid.
    virtual std::int32_t col() const;
    // The number of x values.
    virtual std::int32_t row() const;

    // Whether (x, y) is a cell of the grid.
    bool Contains(std::int32_t x, std::int32_t y) const;
};

}  // namespace GameLib::Utils::FindPath
