#include "framework/utils/Accumulator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GameLib::Utils {

void Accumulator::Increase(float value) {
    if (current >= total) {
        current = total;
        return;
    }
    const float sum = current + value;
    if (sum > total) {
        remnant = sum - total;
        current = total;
    } else {
        current = sum;
    }
}

void Accumulator::Decrease(float value) {
    current -= value;
    if (current <= 0.0f) {
        current = 0.0f;
        remnant = 0.0f;
    }
}

void Accumulator::Reset() {
    current = std::min(remnant, total);
}

void Accumulator::Reset(float value) {
    current = value;
}

std::int32_t Accumulator::GetPercentage() const {
    const float percent = total > 0.0f ? current / total * 100.0f : 100.0f;
    const float rounded = std::nearbyint(percent);
    // An unbounded Reset(value) or a tiny capacity can leave the int range; converting such a
    // float is undefined, so saturate instead (and read a NaN amount as 0).
    if (std::isnan(rounded))
        return 0;
    if (rounded >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

}  // namespace GameLib::Utils
