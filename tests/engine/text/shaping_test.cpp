/*
 * Lays out short texts with the shared engine and inspects the glyphs that come back: which font
 * family each one is from, which form of a letter was chosen and where it sits. Most layouts use a
 * zero-sized rectangle, which sets no limit, so the text stays on one line. Glyphs are listed in
 * drawing order, which differs from reading order in right-to-left text, so the tests find them by
 * character index through GlyphsOf. Those indices count code points, spaces and combining marks
 * included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/text/TextEngine.hpp"
#include "tests/engine/text/TextTestSupport.hpp"

namespace engine {
namespace {

struct Sample {
    TextLanguage language;
    const char* text;
    // The first in reading order, which for Arabic is not the first one drawn.
    const char* family;  // of the text's first glyph
};

// "Start game" (or near it) in each of the game's languages.
const Sample kSamples[] = {
    {TextLanguage::Chinese, "开始游戏", "Noto Sans CJK SC"},
    {TextLanguage::English, "Start game", "Noto Sans"},
    {TextLanguage::German, "Spiel starten – Größe", "Noto Sans"},
    {TextLanguage::French, "Démarrer la partie", "Noto Sans"},
    {TextLanguage::Italian, "Inizia la partita", "Noto Sans"},
    {TextLanguage::Spanish, "¡Empezar la partida!", "Noto Sans"},
    {TextLanguage::Russian, "Начать игру", "Noto Sans"},
    {TextLanguage::Turkish, "Oyuna başla, İğış", "Noto Sans"},
    {TextLanguage::Thai, "เริ่มเกมใหม่", "Noto Sans Thai"},
    {TextLanguage::Indonesian, "Mulai permainan", "Noto Sans"},
    {TextLanguage::Vietnamese, "Bắt đầu trò chơi", "Noto Sans"},
    {TextLanguage::Japanese, "ゲームを始める", "Noto Sans CJK JP"},
    {TextLanguage::Korean, "게임 시작", "Noto Sans CJK KR"},
    {TextLanguage::Arabic, "ابدأ اللعبة", "Noto Sans Arabic"},
    {TextLanguage::Portuguese, "Começar o jogo", "Noto Sans"},
    {TextLanguage::ChineseTraditional, "開始遊戲", "Noto Sans CJK TC"},
};

TEST(ShapingTest, EveryLanguageDrawsRealGlyphsFromItsOwnFamily) {
    TextEngine& engine = SharedTextEngine();
    // Without usable fonts the samples below would all fail, so the test stops here.
    ASSERT_TRUE(engine.available());
    for (const Sample& sample : kSamples) {
        const TextLayout layout = engine.Layout(sample.text, StyleFor(sample.language), {0.0f, 0.0f});
        SCOPED_TRACE(sample.text);
        ASSERT_FALSE(layout.glyphs.empty());
        // Glyph 0 is the box a font draws for a character it does not have.
        for (const TextGlyphQuad& glyph : layout.glyphs)
            EXPECT_NE(glyph.glyph, 0u) << "missing glyph for character " << glyph.character;
        // Searches for the lowest character index instead of taking the front, since an Arabic
        // line is drawn starting from its last letter.
        const auto first =
            std::min_element(layout.glyphs.begin(), layout.glyphs.end(),
                             [](const auto& a, const auto& b) { return a.character < b.character; });
        EXPECT_EQ(FamilyOf(*first), sample.family);
        EXPECT_GT(layout.preferredSize.x, 0.0f);
        EXPECT_EQ(layout.lines.size(), 1u);
    }
}

TEST(ShapingTest, TheLanguagePicksTheGlyphFormsOfSharedHanCharacters) {
    // 直 has different forms in China, Taiwan, Japan and Korea; each language takes its own font.
    TextEngine& engine = SharedTextEngine();
    // English has no Han forms of its own and is expected to fall back to the simplified Chinese
    // font.
    const std::pair<TextLanguage, const char*> cases[] = {
        {TextLanguage::Chinese, "Noto Sans CJK SC"},  {TextLanguage::ChineseTraditional, "Noto Sans CJK TC"},
        {TextLanguage::Japanese, "Noto Sans CJK JP"}, {TextLanguage::Korean, "Noto Sans CJK KR"},
        {TextLanguage::English, "Noto Sans CJK SC"},
    };
    for (const auto& [language, family] : cases) {
        const TextLayout layout = engine.Layout("直", StyleFor(language), {0.0f, 0.0f});
        ASSERT_EQ(layout.glyphs.size(), 1u);
        EXPECT_EQ(FamilyOf(layout.glyphs[0]), family);
    }
}

// Counting code points gives the indices used below: H is 0, the first Chinese character 3, the
// first Thai letter 6 and the first Arabic letter 13. The Thai word takes six places, because its
// two vowel marks count as well.
TEST(ShapingTest, OtherScriptsInALanguageFallBackToTheirOwnFamilies) {
    const TextLayout layout =
        SharedTextEngine().Layout("Hi 你好 สวัสดี مرحبا", StyleFor(TextLanguage::English), {0.0f, 0.0f});
    EXPECT_EQ(FamilyOf(GlyphsOf(layout, 0).at(0)), "Noto Sans");
    EXPECT_EQ(FamilyOf(GlyphsOf(layout, 3).at(0)), "Noto Sans CJK SC");
    EXPECT_EQ(FamilyOf(GlyphsOf(layout, 6).at(0)), "Noto Sans Thai");
    EXPECT_EQ(FamilyOf(GlyphsOf(layout, 13).at(0)), "Noto Sans Arabic");
    for (const TextGlyphQuad& glyph : layout.glyphs)
        EXPECT_NE(glyph.glyph, 0u);
}

// The same letter is laid out once alone and three times in a row, so the differences can come
// only from its neighbours: the first joins on one side, the second on both and the third on the
// other side.
TEST(ShapingTest, ArabicLettersJoinIntoFormsOtherThanTheirIsolatedOnes) {
    TextEngine& engine = SharedTextEngine();
    const TextStyle style = StyleFor(TextLanguage::Arabic);
    const TextLayout isolated = engine.Layout("ب", style, {0.0f, 0.0f});
    const TextLayout joined = engine.Layout("ببب", style, {0.0f, 0.0f});
    ASSERT_EQ(isolated.glyphs.size(), 1u);
    // One glyph per letter; a ligature would leave one of the lookups below without a glyph.
    ASSERT_EQ(joined.glyphs.size(), 3u);
    const std::uint32_t isolatedForm = isolated.glyphs[0].glyph;
    const std::uint32_t initial = GlyphsOf(joined, 0).at(0).glyph;
    const std::uint32_t medial = GlyphsOf(joined, 1).at(0).glyph;
    const std::uint32_t final = GlyphsOf(joined, 2).at(0).glyph;
    EXPECT_NE(initial, isolatedForm);
    EXPECT_NE(medial, isolatedForm);
    EXPECT_NE(final, isolatedForm);
    EXPECT_NE(initial, medial);
    EXPECT_NE(medial, final);
}

TEST(ShapingTest, ArabicRunsRightToLeftAndEmbeddedLatinLeftToRight) {
    TextEngine& engine = SharedTextEngine();
    // "Hello world" in Arabic: the first letter is the rightmost.
    const TextLayout arabic = engine.Layout("مرحبا بالعالم", StyleFor(TextLanguage::Arabic), {0.0f, 0.0f});
    ASSERT_EQ(arabic.lines.size(), 1u);
    EXPECT_TRUE(arabic.lines[0].rightToLeft);
    // x grows to the right, so in a right-to-left line every later character must have a smaller x
    // than this one.
    const float firstX = GlyphsOf(arabic, 0).at(0).rect.x;
    for (const TextGlyphQuad& glyph : arabic.glyphs) {
        if (glyph.character > 0) {
            EXPECT_LT(glyph.rect.x, firstX) << "character " << glyph.character;
        }
    }
    // The loop compares with the first letter only; this also checks the order of two letters
    // inside the first word.
    EXPECT_GT(GlyphsOf(arabic, 1).at(0).rect.x, GlyphsOf(arabic, 4).at(0).rect.x);

    // In an English paragraph, an Arabic word keeps its own order between the Latin words.
    const TextLayout mixed = engine.Layout("ab مرحبا cd", StyleFor(TextLanguage::English), {0.0f, 0.0f});
    EXPECT_FALSE(mixed.lines[0].rightToLeft);
    // By index, a and b are 0 and 1, the Arabic word is 3 to 7, and c and d are 9 and 10. From
    // left to right the line should therefore read 0, 1, 7, 3, 9, 10.
    const auto x = [&](int character) { return GlyphsOf(mixed, character).at(0).rect.x; };
    EXPECT_LT(x(0), x(1));
    EXPECT_LT(x(1), x(7));  // the Arabic word's last letter is its leftmost
    EXPECT_LT(x(7), x(3));  // and its first letter its rightmost
    EXPECT_LT(x(3), x(9));
    EXPECT_LT(x(9), x(10));
}

// Digits are not strong characters in the Unicode bidirectional algorithm, so "123" alone does not
// settle the direction and the style's language has to.
TEST(ShapingTest, AParagraphWithoutStrongCharactersTakesTheLanguagesDirection) {
    TextEngine& engine = SharedTextEngine();
    EXPECT_TRUE(engine.Layout("123", StyleFor(TextLanguage::Arabic), {100.0f, 40.0f}).lines[0].rightToLeft);
    EXPECT_FALSE(engine.Layout("123", StyleFor(TextLanguage::English), {100.0f, 40.0f}).lines[0].rightToLeft);
    // A strong character decides, whatever the language.
    EXPECT_FALSE(engine.Layout("abc", StyleFor(TextLanguage::Arabic), {100.0f, 40.0f}).lines[0].rightToLeft);
    EXPECT_TRUE(engine.Layout("سلام", StyleFor(TextLanguage::English), {100.0f, 40.0f}).lines[0].rightToLeft);
}

TEST(ShapingTest, ThaiMarksStackOnTheirBaseLetters) {
    // น้ำ: a tone mark and a vowel sign over and after the consonant; the mark has no advance
    // of its own and sits above the letter.
    const TextLayout layout =
        SharedTextEngine().Layout("น้ำ", StyleFor(TextLanguage::Thai, 40.0f), {0.0f, 0.0f});
    // A minimum rather than an exact count, because shaping may split the vowel sign into two
    // glyphs.
    ASSERT_GE(layout.glyphs.size(), 2u);
    const TextGlyphQuad& base = layout.glyphs[0];
    // One glyph whose bottom edge is at or above the top of the base letter is enough, with 2
    // pixels of tolerance. The vowel part that follows the consonant stands beside it and is not
    // expected to pass.
    bool markAbove = false;
    for (std::size_t i = 1; i < layout.glyphs.size(); ++i)
        markAbove = markAbove || layout.glyphs[i].rect.yMin() > base.rect.yMax() - 2.0f;
    EXPECT_TRUE(markAbove);
}

}  // namespace
}  // namespace engine
