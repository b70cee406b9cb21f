#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color32.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Vector4.hpp"

namespace engine {

// A floating-point RGBA colour, channels nominally in [0, 1] (values above 1 are allowed for HDR).
struct Color final {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float rValue, float gValue, float bValue, float aValue = 1.0f)
        : r(rValue), g(gValue), b(bValue), a(aValue) {}
    // Exact: each channel is byte / 255.
    constexpr explicit Color(Color32 c)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    // Slightly orange (1, 235/255, 4/255), as the palette the game was tuned with expects.
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Channels clamped to [0, 1] and rounded half to even.
    Color32 ToColor32() const;
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Hue, saturation and value, each in [0, 1]; a grey has hue 0 and saturation 0.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    // Opaque colour from hue, saturation, value; the hue wraps. With hdr false the channels are clamped
    // to [0, 1], with hdr true a value above 1 gives channels above 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case, missing alpha is opaque)
    // and the names red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver,
    // grey, gray, black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta. On failure returns
    // false and leaves `color` untouched.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    static std::optional<Color> ParseHtmlString(std::string_view text);
    // Upper-case hex digits without the leading '#', e.g. "FF8000"; channels as in ToColor32.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);

    // Channel-wise absolute tolerance, for tests.
    static constexpr bool Approximately(Color x, Color y, float tolerance = 1e-5f) {
        return Mathf::Approximately(x.r, y.r, tolerance) && Mathf::Approximately(x.g, y.g, tolerance) &&
               Mathf::Approximately(x.b, y.b, tolerance) && Mathf::Approximately(x.a, y.a, tolerance);
    }

    constexpr Color& operator+=(Color o) {
        r += o.r;
        g += o.g;
        b += o.b;
        a += o.a;
        return *this;
    }
    constexpr Color& operator*=(Color o) {
        r *= o.r;
        g *= o.g;
        b *= o.b;
        a *= o.a;
        return *this;
    }
    constexpr Color& operator*=(float s) {
        r *= s;
        g *= s;
        b *= s;
        a *= s;
        return *this;
    }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// All four channels, alpha included.
constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
constexpr bool operator==(Color x, Color y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(Color x, Color y) {
    return !(x == y);
}

}  // namespace engine
