#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Color.hpp"

namespace engine {

// The game's 16 languages, numbered as the game's `LanguageType` numbers them, so a value of
// either converts to the other with a static_cast. The language picks the font fallback chain
// (which Chinese, Japanese or Korean glyph forms), the shaping language and the default
// paragraph direction.
enum class TextLanguage : std::uint8_t {
    Chinese = 0,
    English = 1,
    German = 2,
    French = 3,
    Italian = 4,
    Spanish = 5,
    Russian = 6,
    Turkish = 7,
    Thai = 8,
    Indonesian = 9,
    Vietnamese = 10,
    Japanese = 11,
    Korean = 12,
    Arabic = 13,
    Portuguese = 14,
    ChineseTraditional = 15,
};
inline constexpr int kTextLanguageCount = 16;

// The BCP 47 tag HarfBuzz shapes with ("zh-Hans", "en", ..., "zh-Hant"); "en" for a value
// outside the table.
std::string_view TextLanguageTag(TextLanguage language);
// Whether paragraphs without a strong direction of their own run right to left (Arabic).
bool IsRightToLeftLanguage(TextLanguage language);

enum class HorizontalAlignment : std::uint8_t { Left, Center, Right };
enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

// What happens to text that does not fit its rectangle.
enum class TextOverflow : std::uint8_t {
    Overflow,  // drawn past the edges
    // Lines below the bottom edge are dropped (the first line always stays); without wrapping,
    // a line is cut at the last character that fits the width.
    Truncate,
    Ellipsis,  // as Truncate, and a cut line ends in "…"
};

// How a string is laid out. Sizes are in pixels of the target the text is drawn to: a canvas
// that scales its reference resolution lays out with fontSize times its scale, so glyphs are
// rasterised at the size they appear.
struct TextStyle {
    // The em size in pixels; glyphs are rasterised and cached at this size rounded to a whole
    // pixel (at least 1).
    float fontSize = 14.0f;
    TextLanguage language = TextLanguage::English;
    // Of every glyph, unless mark-up sets another.
    Color color = Color::white;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    // Wrap lines at the rectangle's width: between words, between CJK characters, at Thai word
    // boundaries (libthai), and inside a word only when the word alone is wider than the line.
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    // A multiple of the fonts' own line height.
    float lineSpacing = 1.0f;
    // Honour "<color=NAME>…</color>" and "<color=#RRGGBB[AA]>…</color>"; with it off the tags
    // are ordinary text (input fields).
    bool richText = true;
    bool bold = false;
    // A right-to-left paragraph swaps Left and Right alignment, as its readers expect (Arabic
    // text aligned "left" starts at the right edge). Center is unchanged.
    bool mirrorRightToLeft = true;
};

bool operator==(const TextStyle& a, const TextStyle& b);
inline bool operator!=(const TextStyle& a, const TextStyle& b) {
    return !(a == b);
}

}  // namespace engine
