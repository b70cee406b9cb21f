/*
 * Turns linear progress into eased progress and converts curves to and from their names. Evaluate
 * clamps its input, returns both ends untouched and otherwise computes one closed formula per
 * curve, the bounce curves sharing a helper. Nothing is kept between calls. The name table and the
 * enum are tied by position alone, so both name lookups rely on the two lists keeping the same
 * order.
 */
#include "engine/anim/Ease.hpp"

#include <array>
#include <cmath>

#include "engine/math/Mathf.hpp"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;  // about 10 % overshoot
// About 2.595. On a full curve this would overshoot by about 20 %, and the 0.5 factor in InOutBack
// brings that back to about 10 %.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kHalfPi = Mathf::PI * 0.5f;

// Four parabolas, each with a higher low point than the last. n equals d squared, so neighbouring
// pieces meet at 1. For t = 0.5 the second piece applies: 0.5 - 1.5 / 2.75 is about -0.045, and
// the result is about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Pow(float base, float exponent) {
    return std::pow(base, exponent);
}

// Indexed by the enum's value. A name left out still compiles and leaves an empty entry at the
// end, so a new curve must be added here at the same position.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::Count)> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    // The ends are exact for every curve, so a finished tween lands on its target.
    if (t == 0.0f || t == 1.0f)
        return t;
    // Each in-out curve gives 0.5 at t = 0.5 from both of its halves, so there is no jump where
    // they meet.
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f + 4.0f * (t - 1.0f) * (t - 1.0f) * (t - 1.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f)
                return 8.0f * t * t * t * t;
            const float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        // u is negative here, so the odd power keeps its sign and is added; OutQuart's even power
        // has to be subtracted.
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return 1.0f + u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f)
                return 16.0f * t * t * t * t * t;
            const float u = t - 1.0f;
            return 1.0f + 16.0f * u * u * u * u * u;
        }
        // At t = 0 this formula would give 2^-10, about 0.001, not 0; the early return above
        // supplies the exact end.
        case Ease::InExpo:
            return Pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - Pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * Pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * Pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f)
                return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::InOutBack: {
            float u = t * 2.0f;
            if (u < 1.0f)
                return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
            u -= 2.0f;
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        // The quarter-period shift puts the sine at -1 when u = 0, so the curve arrives at 1 on
        // the peak of its largest swing.
        case Ease::InElastic: {
            constexpr float period = 0.3f;
            constexpr float shift = period / 4.0f;
            const float u = t - 1.0f;
            return -(Pow(2.0f, 10.0f * u) * std::sin((u - shift) * (2.0f * Mathf::PI) / period));
        }
        case Ease::OutElastic: {
            constexpr float period = 0.3f;
            constexpr float shift = period / 4.0f;
            return Pow(2.0f, -10.0f * t) * std::sin((t - shift) * (2.0f * Mathf::PI) / period) + 1.0f;
        }
        case Ease::InOutElastic: {
            constexpr float period = 0.45f;
            constexpr float shift = period / 4.0f;
            const float u = t * 2.0f - 1.0f;
            if (u < 0.0f)
                return -0.5f * Pow(2.0f, 10.0f * u) * std::sin((u - shift) * (2.0f * Mathf::PI) / period);
            return 0.5f * Pow(2.0f, -10.0f * u) * std::sin((u - shift) * (2.0f * Mathf::PI) / period) + 1.0f;
        }
        // The Out curve run backwards and upside down: at t = 0.5 it gives 1 - 0.766, about 0.234.
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        // Count is no curve. It and values outside the enum fall through to the linear result.
        case Ease::Count:
            break;
    }
    return t;
}

// A negative value becomes a huge index when cast, so the single size check catches it too.
std::string_view EaseName(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    return index < kNames.size() ? kNames[index] : "Linear";
}

// The match is exact, including case; an unknown name gives nullopt and leaves the fallback to the
// caller.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
