#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/TextStyle.hpp"

namespace engine {

class FontLibrary;
class GlyphAtlas;
class TextLayouter;

// The text stack's entry point: fonts found with fontconfig among the Noto families, shaped
// with HarfBuzz, ordered with FriBidi, broken with libthai, and rasterised by glyph index with
// FreeType into a shared atlas. Main thread only.
//
// Without usable fonts (a machine without the Noto packages) every layout is empty and the
// reason is logged once at error level; nothing throws.
class TextEngine final {
public:
    TextEngine();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // The process-wide engine the screen toolkit and TextMesh use, made on first use.
    static TextEngine& Default();

    // Lays out UTF-8 text in a rectangle of `rectSize` pixels. A width of 0 or less is
    // unbounded (no wrapping, alignment against the widest line); so is a height of 0 or less
    // (no truncation, the block fills the rectangle from y = 0 up). Invalid UTF-8 bytes show as
    // U+FFFD. Laying out is the costly part (shaping every run); a widget keeps its layout until
    // its text, style or size changes, and only draws it each frame.
    TextLayout Layout(std::string_view utf8, const TextStyle& style, Vector2 rectSize);

    // Whether every language found at least one of its fonts.
    bool available() const;
    // Whether a layout was made against an atlas that has since been cleared; then lay out again.
    bool IsStale(const TextLayout& layout) const { return layout.atlasGeneration != atlasGeneration(); }
    // Drops every cached glyph (all layouts become stale), e.g. after a language change.
    void ClearAtlas();
    std::uint64_t atlasGeneration() const;
    int atlasPageCount() const;

    FontLibrary& fonts() { return *fonts_; }
    GlyphAtlas& atlas() { return *atlas_; }

private:
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<TextLayouter> layouter_;
    bool checked_ = false;
};

}  // namespace engine
