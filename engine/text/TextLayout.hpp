#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

class Texture2D;

// Coordinates of a layout are pixels relative to the bottom-left corner of the rectangle it was
// laid out for, y up (as on screen). "Character" means a Unicode code point of the text as
// shown: with rich text on, mark-up tags are not characters.

// One glyph to draw: a rectangle, its part of an atlas page, and its colour.
struct TextGlyphQuad {
    Rect rect;
    Rect uv;  // in the page's texture coordinates (v = 0 at the bottom row)
    Color color;
    std::uint16_t page = 0;   // index into TextLayout::pages
    int character = 0;        // the first character of the glyph's cluster
    std::uint32_t glyph = 0;  // the font's glyph index
    int font = -1;            // FontLibrary's index of the font
};

struct TextLine {
    int start = 0;  // first character
    int end = 0;    // one past the last character (a line's closing newline is not in it)
    float baseline = 0.0f;
    float left = 0.0f;   // where the visible part of the line starts, after alignment
    float width = 0.0f;  // of the visible part: trailing spaces do not count
    float ascent = 0.0f;
    float descent = 0.0f;      // positive, below the baseline
    bool rightToLeft = false;  // the paragraph's direction
};

// Where an input field draws its caret in front of a character: a vertical bar from `bottom`
// up `height` pixels at `x`.
struct TextCaret {
    float x = 0.0f;
    float bottom = 0.0f;
    float height = 0.0f;
    int line = 0;
};

// The result of TextEngine::Layout: immutable, cheap to keep, drawn with DrawTextLayout as many
// times as wanted. Glyphs already sit in the atlas pages it holds.
class TextLayout final {
public:
    std::vector<TextGlyphQuad> glyphs;
    std::vector<TextLine> lines;  // top to bottom; a truncated layout has only the kept lines
    // One per character index 0..characterCount (the last is the end of the text).
    std::vector<TextCaret> carets;
    std::vector<std::shared_ptr<Texture2D>> pages;
    // The text as shown (mark-up removed), one element per character.
    std::u32string characters;
    Vector2 rectSize;
    // Width: of the widest paragraph unwrapped; height: of every line as wrapped at
    // rectSize.x (when wrapping), before any truncation. What a layout group or a content size
    // fitter asks for.
    Vector2 preferredSize;
    bool truncated = false;  // lines or characters were left out to fit
    std::uint64_t atlasGeneration = 0;

    int characterCount() const { return static_cast<int>(characters.size()); }
    // The caret in front of `index`, clamped to 0..characterCount.
    TextCaret CaretAt(int index) const;
    // The caret index nearest to a point (pointer clicks in an input field): the nearest line
    // by height, then the nearest caret on it.
    int CharacterIndexAt(Vector2 point) const;
    // The union of the glyph rectangles (zero when nothing is drawn).
    Rect InkBounds() const;
};

}  // namespace engine
