/*
 * Turns lengths, scroll positions and item counts into whole cell numbers, capping float results
 * before they become int because an out-of-range conversion is undefined.
 */
#include "framework/widgets/ListMetrics.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace GameLib::UI {

namespace {
// Keeps products of counts well inside int.
constexpr int kMaxCells = 1 << 15;
}  // namespace

int ListMetrics::CellsAcross(float length, float margin, float cell, float spacing) {
    const float step = cell + spacing;
    // Written as a negated test so that a NaN pitch also ends up here.
    if (!(step > 0.0f))
        return 1;
    // The last cell has no gap after it, hence the added spacing: length 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing an exact fit.
    const float cells = std::floor((length - margin + spacing + 0.001f) / step);
    if (!(cells >= 1.0f))
        return 1;
    return static_cast<int>(std::min(cells, static_cast<float>(kMaxCells)));
}

int ListMetrics::NeedCellNum(int cx, int cy) {
    const std::int64_t need = static_cast<std::int64_t>(cx) * cy + std::max(cx, cy);
    return static_cast<int>(std::min<std::int64_t>(need, std::numeric_limits<int>::max()));
}

int ListMetrics::CeilDiv(int n, int d) {
    if (d <= 0 || n <= 0)
        return 0;
    return n / d + (n % d != 0 ? 1 : 0);
}

int ListMetrics::Clamp(int v, int lo, int hi) {
    if (hi < lo)
        return lo;
    return std::clamp(v, lo, hi);
}

int ListMetrics::FirstLine(float position, float step) {
    if (!(step > 0.0f))
        return 0;
    const float line = std::floor(std::fabs(position) / step);
    if (!(line >= 0.0f))
        return 0;
    return static_cast<int>(std::min(line, static_cast<float>(std::numeric_limits<int>::max() / 2)));
}

}  // namespace GameLib::UI
