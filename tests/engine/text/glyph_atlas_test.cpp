/*
 * Places rasterised glyphs on atlas pages and checks where they land, what their pixels hold and
 * when a page is uploaded. The fixture picks the first font of the Chinese chain, GlyphIndex turns
 * a character into that font's glyph number, and a fresh atlas with a page size suited to the case
 * places it. A page of -1 means the glyph has no place on a page.
 */
#include "engine/text/GlyphAtlas.hpp"

#include <gtest/gtest.h>
#include <hb.h>

#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/text/FontLibrary.hpp"

namespace engine {
namespace {

class GlyphAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<int>& chain = fonts_.Chain(TextLanguage::Chinese, false);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with font_
        // still at -1.
        ASSERT_FALSE(chain.empty());
        font_ = chain.front();
    }
    std::uint32_t GlyphIndex(char32_t c) {
        hb_codepoint_t glyph = 0;
        // glyph stays 0, the missing-glyph index, if the font lacks the character. The index does
        // not depend on the size, so it also serves at 32 and 200 pixels.
        hb_font_get_nominal_glyph(fonts_.Shaper(font_, 20), c, &glyph);
        return glyph;
    }

    FontLibrary fonts_;
    int font_ = -1;
};

TEST_F(GlyphAtlasTest, AFullPageStartsAnotherAndNoTwoGlyphsOverlap) {
    GlyphAtlas atlas(fonts_, 128);
    std::vector<AtlasGlyph> placed;
    // A 128-pixel page takes roughly 6 by 6 ideographs of 20 pixels, so 120 of them need more than
    // two pages.
    for (char32_t c = 0x4E00; c < 0x4E00 + 120; ++c) {
        const AtlasGlyph& glyph = atlas.Glyph(font_, 20, GlyphIndex(c));
        if (glyph.page >= 0)
            placed.push_back(glyph);
    }
    ASSERT_GT(placed.size(), 100u);
    EXPECT_GT(atlas.pages().size(), 2u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const AtlasGlyph& a = placed[i];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.width, 128);
        EXPECT_LE(a.y + a.height, 128);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const AtlasGlyph& b = placed[j];
            // Touching edges count as apart: a glyph at x 0 of width 20 clears one at x 20.
            const bool apart = a.page != b.page || a.x + a.width <= b.x || b.x + b.width <= a.x ||
                               a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
        }
    }
}

TEST_F(GlyphAtlasTest, GlyphPixelsAreWhiteWithCoverageInAlpha) {
    GlyphAtlas atlas(fonts_, 256);
    const AtlasGlyph glyph = atlas.Glyph(font_, 32, GlyphIndex(0x56FD));  // 国: a closed box
    ASSERT_GE(glyph.page, 0);
    const Texture2D& page = *atlas.pages()[static_cast<std::size_t>(glyph.page)];
    int covered = 0;
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
            const Color32 pixel = page.GetPixel32(x, y);
            EXPECT_EQ(pixel.r, 255);
            covered += pixel.a > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(covered, glyph.width * glyph.height / 5);
    // Outside the glyph the page is clear.
    EXPECT_EQ(page.GetPixel32(glyph.x + glyph.width + 1, glyph.y).a, 0);
    // Two Publish calls may raise the version by one in total, however many glyphs were added.
    const std::uint64_t version = page.version();
    atlas.Publish();
    EXPECT_GT(page.version(), version);
    atlas.Publish();
    EXPECT_EQ(page.version(), version + 1);  // nothing new, no upload
}

TEST_F(GlyphAtlasTest, AGlyphTooBigForAPageIsSkippedWithAWarning) {
    LogCapture log;
    GlyphAtlas atlas(fonts_, 64);
    // Too big for a 64-pixel page, yet the same character must still find room at 20 pixels below.
    EXPECT_EQ(atlas.Glyph(font_, 200, GlyphIndex(0x56FD)).page, -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_GE(atlas.Glyph(font_, 20, GlyphIndex(0x56FD)).page, 0);
}

TEST_F(GlyphAtlasTest, ASpaceTakesNoRoom) {
    GlyphAtlas atlas(fonts_, 64);
    const AtlasGlyph& space = atlas.Glyph(font_, 20, GlyphIndex(U' '));
    EXPECT_EQ(space.page, -1);
    EXPECT_TRUE(atlas.pages().empty());
}

}  // namespace
}  // namespace engine
