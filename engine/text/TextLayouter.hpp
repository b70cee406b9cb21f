#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector2.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/text/LineBreaker.hpp"
#include "engine/text/ParagraphShaper.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/TextStyle.hpp"

namespace engine {

class FontLibrary;
class GlyphAtlas;

// Turns text and a style into a TextLayout: mark-up, paragraphs, shaping, line breaks,
// truncation, the visual order of each line (the bidi reordering of its runs, trailing spaces
// at the paragraph's end), alignment, glyph quads from the atlas and carets.
class TextLayouter final {
public:
    TextLayouter(FontLibrary& fonts, GlyphAtlas& atlas);

    TextLayout Layout(std::string_view utf8, const TextStyle& style, Vector2 rectSize);

private:
    struct Paragraph {
        int offset = 0;  // of its first character in the whole text
        int length = 0;
        ShapedParagraph shaped;
        std::vector<float> prefix;  // advance sums: prefix[i] = advances before character i
    };
    struct Line {
        int paragraph = 0;
        int start = 0;  // paragraph characters
        int end = 0;
        int trimmedEnd = 0;  // end without trailing spaces
        bool ellipsis = false;
        FontMetrics metrics;
        float height = 0.0f;
    };
    struct Piece {
        int run = -1;  // -1: the ellipsis
        int start = 0;
        int end = 0;
        int level = 0;
    };

    void BreakLines(int paragraphIndex, std::u32string_view text, float maxWidth);
    int TrimmedEnd(const Paragraph& paragraph, std::u32string_view text, int start, int end) const;
    float Width(const Paragraph& paragraph, int start, int end) const;
    void MeasureLine(Line& line, const TextStyle& style, const FontMetrics& fallback, int pixelSize);
    void Cut(Line& line, std::u32string_view text, float maxWidth, float ellipsisWidth);
    void PlaceLine(const Line& line, const TextStyle& style, int pixelSize, float left, float baseline,
                   TextLayout& out);
    void OrderPieces(const Line& line, int baseLevel);

    FontLibrary& fonts_;
    GlyphAtlas& atlas_;
    ParagraphShaper shaper_;
    LineBreaker breaker_;
    std::vector<Paragraph> paragraphs_;
    std::vector<Line> lines_;
    std::vector<Piece> pieces_;
    std::vector<ShapedGlyph> ellipsis_;
    int ellipsisFont_ = -1;
    float ellipsisWidth_ = 0.0f;
    std::vector<std::uint8_t> caretSet_;
    std::vector<Color> paragraphColors_;  // per character of the text being laid out
};

}  // namespace engine
