/*
 * Converts colours between float channels, bytes, HSV and HTML-style text. Text is parsed to a
 * Color32 first, from hex digits or the name table, and then widened to a Color; output goes the
 * other way through ToColor32, so it has byte precision. Two byte conversions exist side by side:
 * ToColor32 rounds, while Color32 interpolation truncates. Nothing here keeps state between calls.
 */
#include "engine/math/Color.hpp"

#include <array>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

// Clamping comes first so that the cast cannot overflow a byte. A channel of 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// Drops the fraction instead of rounding: halfway between 0 and 255 is 127 here, where ToByte
// would give 128.
std::uint8_t TruncateToByte(float value) {
    return static_cast<std::uint8_t>(Mathf::Clamp(value, 0.0f, 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

struct NamedColor final {
    std::string_view name;
    Color32 value;
};

// Names follow the HTML palette and can differ from the Color constants: "green" is (0, 128, 0)
// while Color::green is full green, called "lime" here, and "yellow" has no orange tint. The array
// size must be changed along with the rows.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},   {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},   {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because std::tolower is undefined for negative values, which a plain
        // char may hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::optional<Color32> ParseHex(std::string_view digits) {
    const std::size_t n = digits.size();
    // This check also keeps the loop below within the eight slots of the array.
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) {
            return std::nullopt;
        }
    }
    // A single digit stands for itself doubled, and 17 times the digit does that: 8 becomes 136
    // (0x88) and F becomes 255. So "F80" reads as (255, 136, 0).
    auto single = [&](std::size_t i) { return static_cast<std::uint8_t>(values[i] * 17); };
    auto pair = [&](std::size_t i) { return static_cast<std::uint8_t>(values[i] * 16 + values[i + 1]); };
    switch (n) {
        case 3:
            return Color32(single(0), single(1), single(2), 255);
        case 4:
            return Color32(single(0), single(1), single(2), single(3));
        case 6:
            return Color32(pair(0), pair(2), pair(4), 255);
        default:
            return Color32(pair(0), pair(2), pair(4), pair(6));
    }
}

void AppendHexByte(std::string& out, std::uint8_t value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0x0F]);
}

}  // namespace

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // The subtraction is done in int, so a falling channel works: 200 to 100 at 0.5 gives 150.
        // With t outside [0, 1] the result may leave the byte range and is clamped, so 100 to 200
        // at 2 gives 255, not 300.
        return TruncateToByte(static_cast<float>(x) + static_cast<float>(y - x) * t);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float max = rgb.maxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    v = max;
    // Black and greys leave early, since the divisions below need both max and delta to be
    // nonzero. The value is already set by then.
    if (max == 0.0f || delta == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / max;
    float sector = 0.0f;
    // The strongest channel picks the base, red 0, green 2 or blue 4, and the other two shift it
    // by up to 1 either way. Ties still land correctly: yellow gives 1, cyan 3, and magenta -1,
    // which the wrap below turns into hue 5/6.
    if (rgb.b > rgb.g && rgb.b > rgb.r) {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    } else if (rgb.g > rgb.r) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = (rgb.g - rgb.b) / delta;
    }
    h = sector / 6.0f;
    if (h < 0.0f) {
        h += 1.0f;
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result(v, v, v, 1.0f);
    // With no saturation or no value the hue has no effect, and the grey set above stands.
    if (s != 0.0f && v != 0.0f) {
        const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
        const float sectorFloor = Mathf::Floor(scaled);
        const float f = scaled - sectorFloor;
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        // One channel stays at v, one at p, and the third rises (t) or falls (q) across the
        // sector. Hue 0.25 with s = v = 1 scales to 1.5: sector 1, f = 0.5, giving (0.5, 1, 0).
        // The remainder sends a value rounded up to 6 back to the red sector.
        switch (static_cast<int>(sectorFloor) % 6) {
            case 0:
                result = {v, t, p};
                break;
            case 1:
                result = {q, v, p};
                break;
            case 2:
                result = {p, v, t};
                break;
            case 3:
                result = {p, q, v};
                break;
            case 4:
                result = {t, p, v};
                break;
            default:
                result = {v, p, q};
                break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

std::optional<Color> Color::ParseHtmlString(std::string_view text) {
    std::optional<Color32> parsed;
    // The '#' alone decides the route: bad hex digits are not retried as a name, and digits
    // without '#' are not accepted. Names must match in full, so surrounding spaces make them
    // fail.
    if (!text.empty() && text.front() == '#') {
        parsed = ParseHex(text.substr(1));
    } else {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                parsed = named.value;
                break;
            }
        }
    }
    if (!parsed) {
        return std::nullopt;
    }
    return Color(*parsed);
}

bool Color::TryParseHtmlString(std::string_view text, Color& color) {
    const std::optional<Color> parsed = ParseHtmlString(text);
    if (!parsed) {
        return false;
    }
    color = *parsed;
    return true;
}

std::string Color::ToHtmlStringRGB(Color color) {
    const Color32 c = color.ToColor32();
    std::string out;
    out.reserve(6);
    AppendHexByte(out, c.r);
    AppendHexByte(out, c.g);
    AppendHexByte(out, c.b);
    return out;
}

std::string Color::ToHtmlStringRGBA(Color color) {
    // Alpha goes last, the order ParseHex reads, but a '#' must be put in front before the text
    // can be parsed back. An alpha of 0.5 appends "80".
    std::string out = ToHtmlStringRGB(color);
    AppendHexByte(out, color.ToColor32().a);
    return out;
}

}  // namespace engine
