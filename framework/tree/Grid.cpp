/*
 * Stores cells as one list per x value and checks each index against the lists as they are, since
 * `nodes` is public and can be filled by hand.
 */
#include "framework/tree/Grid.hpp"

#include <stdexcept>
#include <string>

namespace GameLib::Utils::FindPath {

Grid::Grid(std::int32_t width, std::int32_t height, NodeType type) {
    for (std::int32_t x = 0; x < width; ++x) {
        std::vector<Node>& column = nodes.emplace_back();
        // A negative height cast to size_t would ask for a huge reservation and throw.
        column.reserve(static_cast<std::size_t>(height > 0 ? height : 0));
        for (std::int32_t y = 0; y < height; ++y)
            column.emplace_back(x, y).type = type;
    }
}

Node& Grid::getNode(std::int32_t x, std::int32_t y) {
    if (!Contains(x, y))
        throw std::out_of_range("Grid::getNode: (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the grid");
    return nodes[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

std::int32_t Grid::col() const {
    // AStar bounds y by this number, so columns need equal lengths; a shorter one would make
    // getNode throw.
    return nodes.empty() ? 0 : static_cast<std::int32_t>(nodes.front().size());
}

std::int32_t Grid::row() const {
    return static_cast<std::int32_t>(nodes.size());
}

bool Grid::Contains(std::int32_t x, std::int32_t y) const {
    // Signs are tested before the casts, and x before it indexes `nodes`.
    return x >= 0 && y >= 0 && static_cast<std::size_t>(x) < nodes.size() &&
           static_cast<std::size_t>(y) < nodes[static_cast<std::size_t>(x)].size();
}

}  // namespace GameLib::Utils::FindPath
