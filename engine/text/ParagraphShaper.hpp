#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.hpp"

struct hb_buffer_t;

namespace engine {

class FontLibrary;

struct ShapedGlyph {
    std::uint32_t glyph = 0;
    int cluster = 0;  // the paragraph's first character of the glyph's cluster
    float advance = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
};

// A stretch of one direction, script and font, shaped as one; glyphs in visual order (a right
// to left run's clusters descend).
struct ShapedRun {
    int start = 0;
    int end = 0;
    int level = 0;  // bidi embedding level: odd runs right to left
    int font = -1;
    std::vector<ShapedGlyph> glyphs;
};

struct ShapedParagraph {
    bool rightToLeft = false;                // the paragraph's base direction
    std::vector<ShapedRun> runs;             // in logical order
    std::vector<float> advances;             // per character: its cluster's advance on the first one
    std::vector<std::uint8_t> clusterStart;  // per character, and 1 at the end
    std::vector<int> runOf;                  // per character
};

// Resolves a paragraph's direction and levels (FriBidi), splits it into runs by level, script
// and font (the language's fallback chain; common characters such as spaces and digits stay in
// the font around them when it has them), and shapes each run with HarfBuzz at a pixel size.
class ParagraphShaper final {
public:
    explicit ParagraphShaper(FontLibrary& fonts);
    ~ParagraphShaper();
    ParagraphShaper(const ParagraphShaper&) = delete;
    ParagraphShaper& operator=(const ParagraphShaper&) = delete;

    void Shape(std::u32string_view paragraph, TextLanguage language, bool bold, int pixelSize,
               ShapedParagraph& out);
    // Shapes a short string left to right in one font (the ellipsis).
    void ShapeSimple(std::u32string_view text, int font, TextLanguage language, int pixelSize,
                     std::vector<ShapedGlyph>& out);

private:
    void Levels(std::u32string_view paragraph, bool rightToLeftLanguage, ShapedParagraph& out);
    void ShapeRun(std::u32string_view paragraph, ShapedRun& run, TextLanguage language, int pixelSize,
                  std::uint32_t script);

    FontLibrary& fonts_;
    hb_buffer_t* buffer_;
    std::vector<int> levels_;
    std::vector<std::uint32_t> scripts_;
    std::vector<int> fontOf_;
};

}  // namespace engine
