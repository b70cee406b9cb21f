#pragma once

#include <cstdint>

namespace engine {

// The one seedable random source the game draws from (xoshiro128**, so a seed gives the
// same sequence on every machine and compiler).
class Random final {
public:
    explicit Random(std::uint32_t seed = 0x9E3779B9u) { InitState(seed); }

    void InitState(std::uint32_t seed);
    std::uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform integer in [min, max); max <= min gives min.
    int Range(int min, int max);
    // Uniform float in [min, max], both ends included.
    float Range(float min, float max);

    // The process-wide source that game code uses.
    static Random& Global();

private:
    std::uint32_t s_[4];
};

}  // namespace engine
