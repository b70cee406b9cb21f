#pragma once

#include <cstdint>

namespace GameLib::Utils {

// A bounded float amount that fills towards `total`. The overshoot of the increase that
// passed `total` is kept as a remnant, so a cycle that is reset after filling starts from it.
class Accumulator final {
public:
    Accumulator() = default;

    float current = 0.0f;
    float total = 0.0f;

    // Once full, an increase only pins `current` to `total`.
    void Increase(float value);
    // Reaching 0 or below empties the amount and forgets the remnant.
    void Decrease(float value);
    // `current` starts again from the remnant, bounded by `total`.
    void Reset();
    // Sets `current` as given, without any bound.
    void Reset(float value);
    void Fill() { current = total; }
    void Deplete() { current = 0.0f; }

    bool IsFull() const { return current >= total; }
    // Never empty without a positive capacity.
    bool IsEmpty() const { return total > 0.0f && current == remnant; }

    float GetAlpha() const { return total > 0.0f ? current / total : 1.0f; }
    // Whole percent, a half going to the even neighbour; 100 without a positive capacity.
    std::int32_t GetPercentage() const;

    float Remnant() const { return remnant; }

private:
    float remnant = 0.0f;
};

}  // namespace GameLib::Utils
