#pragma once

#include <optional>
#include <vector>

namespace atlaspack {

struct PackSize {
    int w = 0;
    int h = 0;
};

// Top-left corners in image rows (row 0 at the top), in the order the sizes were given.
struct PackLayout {
    int size = 0;                     // the square's side, a power of two
    std::vector<PackSize> positions;  // .w is x, .h is the top row
};

// Shelf packing, tallest first (ties: wider first, then input order, so the result depends on
// nothing but the input), into the smallest power-of-two square up to `maxSize`. `padding`
// pixels are kept free between images and along the edges. Empty when nothing fits.
std::optional<PackLayout> PackShelves(const std::vector<PackSize>& sizes, int padding, int maxSize);

}  // namespace atlaspack
