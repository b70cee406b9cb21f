#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class FontLibrary;
class Texture2D;

// Where a rasterised glyph sits: its pixels in a page, and the offset of its bitmap from the
// pen position on the baseline (left to the right, top upward).
struct AtlasGlyph {
    int page = -1;  // -1: nothing to draw (a space, or a glyph too big for a page)
    int x = 0;
    int y = 0;  // bottom row in the page
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// Glyphs rendered by FreeType by glyph index, kept per (font, pixel size, glyph) in RGBA pages
// (white, coverage in alpha) packed in shelves. A full page starts another; nothing is evicted
// until Clear, so a glyph's place never changes and layouts stay valid.
class GlyphAtlas final {
public:
    explicit GlyphAtlas(FontLibrary& fonts, int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph at a pixel size, rasterised on first use.
    const AtlasGlyph& Glyph(int font, int pixelSize, std::uint32_t glyphIndex);
    // Makes pixels written since the last call visible to the GPU (one upload per changed page).
    void Publish();
    // Forgets every glyph and page; layouts keep the pages they hold.
    void Clear();

    const std::vector<std::shared_ptr<Texture2D>>& pages() const { return pages_; }
    int pageSize() const { return pageSize_; }
    std::uint64_t generation() const { return generation_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int top = 0;  // first row above the last shelf
        bool dirty = false;
    };

    AtlasGlyph Rasterise(int font, int pixelSize, std::uint32_t glyphIndex);
    // Reserves a width x height box, starting a page when none has room; false if it can never fit.
    bool Place(int width, int height, int& page, int& x, int& y);
    void AddPage();

    FontLibrary& fonts_;
    int pageSize_;
    std::vector<std::shared_ptr<Texture2D>> pages_;
    std::vector<Page> pageState_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::uint64_t generation_ = 1;
    bool warnedTooBig_ = false;
};

}  // namespace engine
