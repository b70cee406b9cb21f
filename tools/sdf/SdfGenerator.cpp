/*
 * Computes a signed distance field by brute force, in two passes over the destination pixels. The
 * first pass searches a square window of the source around each sample point, stores a signed
 * distance and tracks the extremes. The second maps the stored distances to alpha, which has to
 * wait until both extremes are known. Progress is reported through the caller's SdfLog, and bad
 * arguments throw before anything is logged or allocated.
 */
#include "tools/sdf/SdfGenerator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace sdf {
namespace {

// The shortest text of a float that reads back the same, as the log lines show numbers.
std::string FloatText(float value) {
    // Nine significant digits are enough for any finite float to read back unchanged. For 64, one
    // digit gives 6e+01, which reads back as 60, so the loop goes on to two digits and stops at
    // 64.
    char buffer[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

}  // namespace

DistanceField GenerateSDF(const InsideGrid& source, int destinationWidth, int destinationHeight,
                          int searchDistance, const SdfLog& log) {
    const int sw = source.width;
    const int sh = source.height;
    if (sw < 1 || sh < 1 ||
        source.inside.size() != static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh))
        throw std::invalid_argument("the source image is empty");
    if (destinationWidth < 1 || destinationHeight < 1 || destinationWidth > sw || destinationHeight > sh)
        throw std::invalid_argument("the destination must be between 1x1 and the source's size");
    if (searchDistance < 1)
        throw std::invalid_argument("the search distance must be at least 1");

    // The check lets a caller leave the callback unset; calling an empty std::function would
    // throw.
    auto info = [&](const std::string& line) {
        if (log.info)
            log.info(line);
    };
    // Takes a callable instead of a string, so the text is not built for each pixel when debugging
    // is off.
    auto debug = [&](auto&& makeLine) {
        if (log.debugEnabled && log.debug)
            log.debug(makeLine());
    };

    info("sourceWidth" + std::to_string(sw));
    info("sourceHeight" + std::to_string(sh));
    const int r = searchDistance;
    // Integer division drops the remainder: 100 source columns for 32 destination columns give a
    // step of 3, and the last sample is at column 93. As the destination is no larger than the
    // source, the step is at least 1 and each sample lies inside the grid.
    const int fx = sw / destinationWidth;
    const int fy = sh / destinationHeight;
    // Both start at the opposite end of the possible distances. In an all-inside source every
    // distance is r, so both end at r and the range is 0; an all-outside source likewise ends at
    // -r.
    float minDistance = static_cast<float>(r);
    float maxDistance = static_cast<float>(-r);

    DistanceField field;
    field.width = destinationWidth;
    field.height = destinationHeight;
    field.alpha.assign(
        static_cast<std::size_t>(destinationWidth) * static_cast<std::size_t>(destinationHeight), 0.0f);
    std::vector<float> distances(field.alpha.size());
    std::vector<bool> pointInside(field.alpha.size());

    for (int i = 0; i < destinationWidth; ++i) {
        for (int j = 0; j < destinationHeight; ++j) {
            const int px = fx * i;
            const int py = fy * j;
            const int x0 = std::max(0, px - r);
            // The upper bound is exclusive, yet nothing is lost: a pixel at px + r is at least r
            // away and could not lower m, which starts at r.
            const int x1 = std::min(sw, px + r);
            const int y0 = std::max(0, py - r);
            const int y1 = std::min(sh, py + r);
            const bool isIn = source.At(px, py);
            debug([&] { return "sourceXY: " + std::to_string(px) + "  ----  " + std::to_string(py); });
            debug([&] { return "x: " + std::to_string(x0) + "  ---  " + std::to_string(x1); });
            debug([&] { return "y: " + std::to_string(y0) + "  ---  " + std::to_string(y1); });
            debug([&] { return std::string("isIn:") + (isIn ? "True" : "False"); });
            // Also the result when no pixel of the other kind is found. The strict comparison
            // below keeps r as the cap even in the window's corners: with r = 64, an offset of
            // (50, 50) is 70 away and is ignored.
            int m = r;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    if (source.At(x, y) == isIn)
                        continue;
                    const int dy = y - py;
                    const int dx = x - px;
                    // The cast truncates, so a diagonal neighbour at 1.41 counts as 1.
                    const int dist = static_cast<int>(std::sqrt(static_cast<double>(dy * dy + dx * dx)));
                    if (dist < m)
                        m = dist;
                }
            }
            float d = 0.0f;
            if (isIn) {
                d = static_cast<float>(m);
                if (d > maxDistance)
                    maxDistance = d;
            } else {
                d = static_cast<float>(-m);
                if (d < minDistance)
                    minDistance = d;
            }
            const std::size_t index =
                static_cast<std::size_t>(j) * static_cast<std::size_t>(destinationWidth) +
                static_cast<std::size_t>(i);
            distances[index] = d;
            pointInside[index] = isIn;
            debug([&] { return "min:" + std::to_string(m); });
            debug([&] { return "distance:" + FloatText(d); });
        }
    }

    // With extremes -4 and 6 the range is 10: distance -4 becomes alpha 0, 1 becomes 0.5 and 6
    // becomes 1.
    const float range = maxDistance - minDistance;
    info("maxDistance:" + FloatText(maxDistance));
    info("minDistance:" + FloatText(minDistance));
    info("max--->minDistance:" + FloatText(range));
    for (std::size_t k = 0; k < distances.size(); ++k) {
        // A source of one kind only leaves no spread; 0 / 0 would make every alpha NaN.
        if (range == 0.0f)
            field.alpha[k] = pointInside[k] ? 1.0f : 0.0f;
        else
            field.alpha[k] = (distances[k] - minDistance) / range;
    }
    field.minDistance = minDistance;
    field.maxDistance = maxDistance;
    return field;
}

}  // namespace sdf
