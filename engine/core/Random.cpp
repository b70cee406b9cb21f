/*
 * Expands a 32-bit seed into four state words, then derives integers and floats from the
 * generator's steps. Each draw advances the state, so the order of calls decides what each caller
 * gets.
 */
#include "engine/core/Random.hpp"

namespace engine {
namespace {

std::uint32_t Rotl(std::uint32_t x, int k) {
    // k must lie in 1 to 31, as a shift by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}

std::uint32_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    std::uint64_t state = seed;
    for (auto& word : s_)
        word = SplitMix(state);
}

std::uint32_t Random::NextUInt() {
    std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.0.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened to 64 bits so that max - min cannot overflow; for -2 and 3 the span is 5, and a draw
    // of 7 gives 7 % 5 - 2 = 0.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Random& Random::Global() {
    static Random global;
    return global;
}

}  // namespace engine
