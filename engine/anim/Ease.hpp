#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves for tweens: each maps the linear progress t in [0, 1] to the eased progress,
// 0 at t = 0 and 1 at t = 1 (Back and Elastic overshoot in between). OutQuad is the tween
// service's default.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1] first.
float Evaluate(Ease ease, float t);
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
