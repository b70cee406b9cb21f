/*
 * Packs rectangles into shelves by trying squares of side 1, 2, 4 and so on until one holds them
 * all. The sizes are never reordered; a sorted list of indices drives the placement, so each
 * position lands at its image's input index. A failed attempt may leave partial positions, which
 * the successful one overwrites. An empty list succeeds at side 1.
 */
#include "tools/atlaspack/ShelfPacker.hpp"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace atlaspack {

namespace {

// Places every image in a square of `side`; false when one does not fit.
bool TryPack(const std::vector<PackSize>& sizes, const std::vector<std::size_t>& order, int padding, int side,
             std::vector<PackSize>& positions) {
    // 64-bit sums: a large padding must not wrap into a false fit.
    const long long limit = side;
    long long shelfTop = padding;
    long long shelfHeight = 0;
    long long cursor = padding;
    for (const std::size_t i : order) {
        const long long w = sizes[i].w;
        const long long h = sizes[i].h;
        // A new shelf opens only if this one already holds something; an image too wide for an
        // empty shelf is refused below. Two 3x3 images with padding 1 need 5 + 3 + 1 = 9 columns,
        // so side 8 fails and 16 is used.
        if (cursor + w + padding > limit && cursor > padding) {
            shelfTop += shelfHeight + padding;
            shelfHeight = 0;
            cursor = padding;
        }
        if (cursor + w + padding > limit || shelfTop + h + padding > limit)
            return false;
        positions[i] = PackSize{static_cast<int>(cursor), static_cast<int>(shelfTop)};
        cursor += w + padding;
        shelfHeight = std::max(shelfHeight, h);
    }
    return true;
}

}  // namespace

std::optional<PackLayout> PackShelves(const std::vector<PackSize>& sizes, int padding, int maxSize) {
    if (padding < 0 || maxSize < 1)
        return std::nullopt;
    for (const PackSize& s : sizes)
        if (s.w < 1 || s.h < 1)
            return std::nullopt;
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].h != sizes[b].h)
            return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });
    PackLayout layout;
    layout.positions.resize(sizes.size());
    for (long long side = 1; side <= maxSize; side *= 2) {
        if (TryPack(sizes, order, padding, static_cast<int>(side), layout.positions)) {
            layout.size = static_cast<int>(side);
            return layout;
        }
    }
    return std::nullopt;
}

}  // namespace atlaspack
