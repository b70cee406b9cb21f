/*
 * Rasterises glyphs with FreeType on first request and packs them into shared texture pages. Glyph
 * looks in the map and, on a miss, has Rasterise render the bitmap, Place reserve a box and the
 * pixels copied in. pages_ and pageState_ run in parallel, so an index means the same page in
 * both. New pixels only mark a page dirty; Publish has to run after the Glyph calls and before
 * drawing for them to show.
 */
#include "engine/text/GlyphAtlas.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/text/FontLibrary.hpp"

namespace engine {

namespace {

// Transparent space between glyphs, so filtering never picks up a neighbour.
constexpr int kPadding = 1;

// Font takes the top 16 bits, pixel size the next 16 and the glyph the low 32: font 2, size 24,
// glyph 65 gives 0x0002001800000041. Font and size must each fit 16 bits to stay distinct.
std::uint64_t KeyOf(int font, int pixelSize, std::uint32_t glyph) {
    return (static_cast<std::uint64_t>(static_cast<std::uint16_t>(font)) << 48) |
           (static_cast<std::uint64_t>(static_cast<std::uint16_t>(pixelSize)) << 32) | glyph;
}

}  // namespace

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, int pageSize)
    : fonts_(fonts), pageSize_(pageSize < 64 ? 64 : pageSize) {}

GlyphAtlas::~GlyphAtlas() = default;

const AtlasGlyph& GlyphAtlas::Glyph(int font, int pixelSize, std::uint32_t glyphIndex) {
    const std::uint64_t key = KeyOf(font, pixelSize, glyphIndex);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;
    // Failures and blank glyphs are stored as well, with page -1, so they are not rendered again.
    // The reference survives later insertions, as unordered_map does not move its elements, but
    // not Clear.
    return glyphs_.emplace(key, Rasterise(font, pixelSize, glyphIndex)).first->second;
}

AtlasGlyph GlyphAtlas::Rasterise(int font, int pixelSize, std::uint32_t glyphIndex) {
    AtlasGlyph glyph;
    FT_Face face = fonts_.Face(font);
    // The face is shared by all sizes, so the size has to be set before each load.
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
        return glyph;
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    // A space ends here with page still -1 and takes no room in the atlas.
    if (glyph.width == 0 || glyph.height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return glyph;
    if (!Place(glyph.width, glyph.height, glyph.page, glyph.x, glyph.y)) {
        if (!warnedTooBig_)
            Log::Warning(
                fmt::format("text: a glyph of {}x{} pixels does not fit the {}-pixel atlas; it is not drawn",
                            glyph.width, glyph.height, pageSize_));
        warnedTooBig_ = true;
        glyph.page = -1;
        return glyph;
    }
    // Looked up only after Place, which may have added the page.
    Texture2D& texture = *pages_[static_cast<std::size_t>(glyph.page)];
    for (int row = 0; row < glyph.height; ++row) {
        // Rows are stepped by pitch, not width, since FreeType may pad them.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        // FreeType's rows run top down; the page's bottom row is row 0.
        const int y = glyph.y + glyph.height - 1 - row;
        for (int column = 0; column < glyph.width; ++column)
            texture.SetPixel32(glyph.x + column, y, Color32(255, 255, 255, source[column]));
    }
    pageState_[static_cast<std::size_t>(glyph.page)].dirty = true;
    return glyph;
}

bool GlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
    const int w = width + kPadding;
    const int h = height + kPadding;
    // The box must also leave the padding at the page's left and bottom edge, so a 1024-pixel page
    // takes glyphs up to 1022 pixels a side. Passing this test guarantees that an empty page has
    // room.
    if (w + kPadding > pageSize_ || h + kPadding > pageSize_)
        return false;
    if (pages_.empty())
        AddPage();
    // The first try uses the newest page only; gaps in older pages are not revisited. If it is
    // full, the second try runs on a fresh page. The state is fetched anew each time because
    // AddPage can move the vector's elements.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Page& state = pageState_.back();
        // A shelf not much taller than the glyph, with room left on it.
        for (Shelf& shelf : state.shelves) {
            // The height limit keeps small glyphs from wasting tall shelves. A glyph 20 pixels
            // high has h = 21 and accepts shelves from 21 to 30.
            if (shelf.height >= h && shelf.height <= h + h / 3 + 2 && shelf.used + w <= pageSize_) {
                page = static_cast<int>(pages_.size()) - 1;
                x = shelf.used;
                y = shelf.y;
                shelf.used += w;
                return true;
            }
        }
        if (state.top + h <= pageSize_) {
            state.shelves.push_back({state.top, h, kPadding + w});
            page = static_cast<int>(pages_.size()) - 1;
            x = kPadding;
            y = state.top;
            state.top += h;
            return true;
        }
        AddPage();
    }
    return false;
}

void GlyphAtlas::AddPage() {
    auto texture = std::make_shared<Texture2D>(pageSize_, pageSize_);
    texture->name = fmt::format("text atlas {}", pages_.size());
    texture->filterMode = FilterMode::Bilinear;
    texture->wrapMode = TextureWrapMode::Clamp;
    // White everywhere so filtered edges fade in alpha only, never toward black.
    texture->Fill(Color32(255, 255, 255, 0));
    pages_.push_back(std::move(texture));
    Page state;
    state.top = kPadding;
    // Dirty from the start, so the fill above is published even before a glyph is written.
    state.dirty = true;
    pageState_.push_back(state);
}

void GlyphAtlas::Publish() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pageState_[i].dirty) {
            pages_[i]->Apply();
            pageState_[i].dirty = false;
        }
    }
}

// References returned by Glyph dangle after this. The raised generation lets a holder of old
// positions notice that they no longer describe the current pages.
void GlyphAtlas::Clear() {
    pages_.clear();
    pageState_.clear();
    glyphs_.clear();
    ++generation_;
}

}  // namespace engine
