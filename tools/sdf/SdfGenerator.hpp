#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sdf {

// Where the generator's messages go. The six lines it writes per destination pixel are debug
// lines: formatted only when `debugEnabled` is set.
struct SdfLog {
    std::function<void(const std::string&)> info;
    std::function<void(const std::string&)> debug;
    bool debugEnabled = false;
};

// A black-and-white source: inside[y * width + x] is true where the pixel is exactly white.
// Row 0 is the bottom row, as in a texture.
struct InsideGrid {
    int width = 0;
    int height = 0;
    std::vector<bool> inside;
    bool At(int x, int y) const {
        return inside[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The destination: one alpha per pixel in [0, 1] (the pixels are white), row 0 at the bottom.
struct DistanceField {
    int width = 0;
    int height = 0;
    std::vector<float> alpha;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
};

// Turns the source into a signed distance field of the given size: each destination pixel
// samples the source point (SW / DW * i, SH / DH * j) (integer ratios) and finds the nearest
// pixel of the other kind within `searchDistance` pixels; inside points get +distance, outside
// ones -distance, and the distances are spread over [0, 1] between the smallest and largest.
// A source of one kind only (no spread at all) gives alpha 1 inside and 0 outside.
// Throws std::invalid_argument for an empty source, a destination larger than the source or a
// search distance below 1.
DistanceField GenerateSDF(const InsideGrid& source, int destinationWidth, int destinationHeight,
                          int searchDistance, const SdfLog& log);

}  // namespace sdf
