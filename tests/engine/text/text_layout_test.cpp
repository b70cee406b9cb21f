/*
 * Arranges text in a rectangle and checks the result as numbers: where lines break, where they
 * sit, what is cut, and where carets and colours go. The tests measure a reference text with
 * WidthOf first and build the rectangle from it, so they depend on the order and fit of the text
 * rather than on exact font metrics. Lines, glyphs and carets all refer to characters by index in
 * the text that is left after markup is parsed. Coordinates start at the bottom left of the
 * rectangle with y growing upwards, so an earlier line has a larger baseline.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/GlyphAtlas.hpp"
#include "engine/text/TextEngine.hpp"
#include "engine/text/Utf8.hpp"
#include "tests/engine/text/TextTestSupport.hpp"

namespace engine {
namespace {

// A line covers the characters from start up to, but not including, end. The newline that ended it
// is not part of that range.
std::string LineText(const TextLayout& layout, const TextLine& line) {
    return Utf8::Encode(
        std::u32string_view(layout.characters)
            .substr(static_cast<std::size_t>(line.start), static_cast<std::size_t>(line.end - line.start)));
}

// The preferred width does not depend on wrapping, and a zero-sized rectangle sets no limit, so
// this is the full width of a single-line text.
float WidthOf(const char* text, const TextStyle& style) {
    return SharedTextEngine().Layout(text, style, {0.0f, 0.0f}).preferredSize.x;
}

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayout Layout(const std::string& text, const TextStyle& style, Vector2 rect) {
        return SharedTextEngine().Layout(text, style, rect);
    }
    // Tests change this style freely: GoogleTest builds a new fixture for each test, so nothing
    // carries over.
    TextStyle latin_ = StyleFor(TextLanguage::English);
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndKeepsEachLineInsideTheWidth) {
    // Two spare pixels let "alpha beta" fit but leave no room for "gamma".
    const float width = WidthOf("alpha beta", latin_) + 2.0f;
    const TextLayout layout = Layout("alpha beta gamma", latin_, {width, 200.0f});
    ASSERT_EQ(layout.lines.size(), 2u);
    // The space at the break stays with the line before it. It must not count towards that line's
    // width, because it is wider than the 2 spare pixels.
    EXPECT_EQ(LineText(layout, layout.lines[0]), "alpha beta ");
    EXPECT_EQ(LineText(layout, layout.lines[1]), "gamma");
    for (const TextLine& line : layout.lines)
        EXPECT_LE(line.width, width);
    EXPECT_GT(layout.lines[0].baseline, layout.lines[1].baseline);
    // Unwrapped, it is one line as wide as the preferred width.
    latin_.wrap = false;
    const TextLayout unwrapped = Layout("alpha beta gamma", latin_, {width, 200.0f});
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    // Wrapping must not change the preferred width, or a caller could not use it to ask how wide
    // the text would like to be.
    EXPECT_FLOAT_EQ(unwrapped.preferredSize.x, layout.preferredSize.x);
    EXPECT_GT(unwrapped.lines[0].width, width);
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksBetweenLetters) {
    // There is no break opportunity inside the word, so it has to be split between letters. Twelve
    // letters at about four per line make at least three lines.
    const float width = WidthOf("abcd", latin_);
    const TextLayout layout = Layout("abcdefghijkl", latin_, {width + 1.0f, 200.0f});
    ASSERT_GE(layout.lines.size(), 3u);
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, width + 1.0f);
        // Each line has to take at least one character, or breaking would make no progress.
        EXPECT_GT(line.end, line.start);
    }
    // A width smaller than one letter still puts one letter on each line.
    const TextLayout narrow = Layout("abc", latin_, {1.0f, 200.0f});
    EXPECT_EQ(narrow.lines.size(), 3u);
}

TEST_F(TextLayoutTest, NewlinesStartParagraphsAndEmptyOnesStillTakeALine) {
    // The four lines are "one", an empty one, "three" and another empty one opened by the final
    // newline. The count of 11 is 3 + 5 letters and 3 newlines.
    const TextLayout layout = Layout("one\n\nthree\r\n", latin_, {300.0f, 300.0f});
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(LineText(layout, layout.lines[0]), "one");
    EXPECT_EQ(LineText(layout, layout.lines[1]), "");
    EXPECT_EQ(LineText(layout, layout.lines[2]), "three");
    EXPECT_EQ(layout.characterCount(), 11);  // the carriage return is dropped
    EXPECT_GT(layout.lines[1].baseline, layout.lines[2].baseline);
}

TEST_F(TextLayoutTest, ChineseWrapsBetweenAnyCharactersButKeepsPunctuationWithTheCharacterBefore) {
    const TextStyle style = StyleFor(TextLanguage::Chinese);
    const float one = WidthOf("开", style);
    // Room for three characters and one pixel more, so the eight characters split into 3, 3 and 2.
    const TextLayout layout = Layout("开始游戏开始游戏", style, {one * 3.0f + 1.0f, 400.0f});
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(LineText(layout, layout.lines[0]), "开始游");
    EXPECT_EQ(LineText(layout, layout.lines[1]), "戏开始");
    EXPECT_EQ(LineText(layout, layout.lines[2]), "游戏");
    // "。" may not start a line: the character before it moves down with it.
    const TextLayout punctuated = Layout("开始游。", style, {one * 3.0f + 1.0f, 400.0f});
    ASSERT_EQ(punctuated.lines.size(), 2u);
    EXPECT_EQ(LineText(punctuated, punctuated.lines[1]), "游。");
}

TEST_F(TextLayoutTest, ThaiWrapsAtWordBoundaries) {
    const TextStyle style = StyleFor(TextLanguage::Thai);
    // ภาษา|ไทย|ง่าย|นิดเดียว: a line as wide as the first two words takes exactly them.
    const float width = WidthOf("ภาษาไทย", style) + 1.0f;
    const TextLayout layout = Layout("ภาษาไทยง่ายนิดเดียว", style, {width, 400.0f});
    ASSERT_GE(layout.lines.size(), 2u);
    EXPECT_EQ(LineText(layout, layout.lines[0]), "ภาษาไทย");
    const std::u32string starts[] = {U"ภาษา", U"ไทย", U"ง่าย", U"นิดเดียว"};
    // Adding up the word lengths gives the allowed line starts 0, 4, 7 and 11. Marks count as
    // characters, so the third word is 4 long.
    for (const TextLine& line : layout.lines) {
        bool atWord = false;
        int offset = 0;
        for (const std::u32string& word : starts) {
            atWord = atWord || line.start == offset;
            offset += static_cast<int>(word.size());
        }
        EXPECT_TRUE(atWord) << "a line starts inside a word at " << line.start;
    }
}

TEST_F(TextLayoutTest, WrappedArabicReadsTopToBottomWithEveryLineAgainstTheRightEdge) {
    const TextStyle style = StyleFor(TextLanguage::Arabic);
    const char* text = "مرحبا بالعالم مرحبا بالعالم مرحبا";
    // Wide enough for two words, so the five words need at least three lines.
    const float width = WidthOf("مرحبا بالعالم", style) + 2.0f;
    const TextLayout layout = Layout(text, style, {width, 300.0f});
    ASSERT_GE(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[0].start, 0);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        EXPECT_TRUE(line.rightToLeft);
        // The default alignment is mirrored for right-to-left text, so the right end of each line
        // meets the edge of the rectangle.
        EXPECT_NEAR(line.left + line.width, width, 0.01f) << "line " << i;
        if (i > 0) {
            // Lines follow one another without a gap, so no character, not even the space at a
            // break, is lost between them.
            EXPECT_EQ(line.start, layout.lines[i - 1].end);
        }
        // The line's first letter is its rightmost glyph.
        const std::vector<TextGlyphQuad> first = GlyphsOf(layout, line.start);
        ASSERT_FALSE(first.empty());
        for (const TextGlyphQuad& glyph : layout.glyphs) {
            // Limits the comparison to this line, since letters on other lines may lie further
            // right.
            if (glyph.character > line.start && glyph.character < line.end) {
                EXPECT_LT(glyph.rect.x, first[0].rect.x);
            }
        }
    }
}

TEST_F(TextLayoutTest, MarkupColoursItsGlyphsAndTheStyleColoursTheRest) {
    latin_.color = Color::white;
    const TextLayout layout =
        Layout("a<color=red>b</color><color=#00FF0080>c</color>d", latin_, {0.0f, 0.0f});
    // The tags are gone from the characters, so b is at index 1 and c at index 2 in the lookups
    // below.
    EXPECT_EQ(Utf8::Encode(layout.characters), "abcd");
    EXPECT_EQ(GlyphsOf(layout, 0).at(0).color, Color::white);
    EXPECT_EQ(GlyphsOf(layout, 1).at(0).color, Color::red);
    EXPECT_TRUE(Color::Approximately(GlyphsOf(layout, 2).at(0).color,
                                     Color(0.0f, 1.0f, 0.0f, 128.0f / 255.0f), 1e-3f));
    EXPECT_EQ(GlyphsOf(layout, 3).at(0).color, Color::white);

    latin_.richText = false;
    // With markup off, the tags count as text: 11 characters for the opening tag, 1 for the letter
    // and 8 for the closing tag.
    EXPECT_EQ(Layout("<color=red>b</color>", latin_, {0.0f, 0.0f}).characterCount(), 20);
}

TEST_F(TextLayoutTest, MarkupInsideAnArabicWordKeepsTheLettersJoined) {
    const TextStyle style = StyleFor(TextLanguage::Arabic);
    const TextLayout plain = Layout("ببب", style, {0.0f, 0.0f});
    const TextLayout marked = Layout("ب<color=red>ب</color>ب", style, {0.0f, 0.0f});
    ASSERT_EQ(plain.glyphs.size(), marked.glyphs.size());
    // The glyph numbers must match one by one. If the text were shaped separately for each colour,
    // the three letters would come out in their isolated forms instead.
    for (std::size_t i = 0; i < plain.glyphs.size(); ++i)
        EXPECT_EQ(plain.glyphs[i].glyph, marked.glyphs[i].glyph);
    EXPECT_EQ(GlyphsOf(marked, 1).at(0).color, Color::red);
}

TEST_F(TextLayoutTest, HorizontalAlignmentPlacesEachLineAndMirrorsForRightToLeft) {
    struct Case {
        TextLanguage language;
        const char* text;
        HorizontalAlignment alignment;
        // With mirroring on, Left and Right swap for right-to-left lines, so Left means the side
        // where reading starts. With it off, they keep their literal sides.
        bool mirror;
        float expectedLeftFraction;  // 0 left, 0.5 centred, 1 right (of the free space)
    };
    const Case cases[] = {
        {TextLanguage::English, "abc", HorizontalAlignment::Left, true, 0.0f},
        {TextLanguage::English, "abc", HorizontalAlignment::Center, true, 0.5f},
        {TextLanguage::English, "abc", HorizontalAlignment::Right, true, 1.0f},
        {TextLanguage::Arabic, "مرحبا", HorizontalAlignment::Left, true, 1.0f},
        {TextLanguage::Arabic, "مرحبا", HorizontalAlignment::Right, true, 0.0f},
        {TextLanguage::Arabic, "مرحبا", HorizontalAlignment::Center, true, 0.5f},
        {TextLanguage::Arabic, "مرحبا", HorizontalAlignment::Left, false, 0.0f},
    };
    const float width = 300.0f;
    for (const Case& c : cases) {
        TextStyle style = StyleFor(c.language);
        style.horizontal = c.alignment;
        style.mirrorRightToLeft = c.mirror;
        const TextLayout layout = Layout(c.text, style, {width, 50.0f});
        const TextLine& line = layout.lines.at(0);
        EXPECT_NEAR(line.left, (width - line.width) * c.expectedLeftFraction, 0.01f) << c.text;
        const Rect ink = layout.InkBounds();
        // Ink does not fill a line exactly, since letters have a little blank space at their
        // sides; 3 pixels allow for that.
        EXPECT_NEAR(ink.xMin(), line.left, 3.0f) << c.text;
        EXPECT_NEAR(ink.xMax(), line.left + line.width, 3.0f) << c.text;
    }
}

TEST_F(TextLayoutTest, VerticalAlignmentPlacesTheBlockInTheRectangle) {
    const float height = 200.0f;
    for (VerticalAlignment alignment :
         {VerticalAlignment::Top, VerticalAlignment::Middle, VerticalAlignment::Bottom}) {
        latin_.vertical = alignment;
        const TextLayout layout = Layout("one\ntwo", latin_, {200.0f, height});
        // The block reaches from the ascent of the first line to the descent of the last. As y
        // starts at the bottom of the rectangle, the bottom of the block is also the gap below it.
        const float top = layout.lines.front().baseline + layout.lines.front().ascent;
        const float bottom = layout.lines.back().baseline - layout.lines.back().descent;
        const float gapAbove = height - top;
        const float gapBelow = bottom;
        switch (alignment) {
            case VerticalAlignment::Top:
                // Two pixels leave room for baselines being rounded to whole pixels.
                EXPECT_NEAR(gapAbove, 0.0f, 2.0f);
                break;
            case VerticalAlignment::Middle:
                EXPECT_NEAR(gapAbove, gapBelow, 2.0f);
                break;
            case VerticalAlignment::Bottom:
                EXPECT_NEAR(gapBelow, 0.0f, 2.0f);
                break;
        }
    }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    const TextLayout single = Layout("a\nb", latin_, {100.0f, 300.0f});
    latin_.lineSpacing = 2.0f;
    const TextLayout twice = Layout("a\nb", latin_, {100.0f, 300.0f});
    const float step1 = single.lines[0].baseline - single.lines[1].baseline;
    const float step2 = twice.lines[0].baseline - twice.lines[1].baseline;
    EXPECT_NEAR(step2, 2.0f * step1, 2.0f);  // baselines are whole pixels
    // The preferred height is not rounded, so it has to double almost exactly, unlike the
    // baselines.
    EXPECT_NEAR(twice.preferredSize.y, 2.0f * single.preferredSize.y, 0.01f);
}

TEST_F(TextLayoutTest, TruncationDropsLinesBelowTheRectangleButNeverTheFirst) {
    latin_.overflow = TextOverflow::Truncate;
    const TextLayout full = Layout("one\ntwo\nthree", latin_, {200.0f, 0.0f});
    // Three equal lines make up the preferred height, so a third of it is one line.
    const float lineHeight = full.preferredSize.y / 3.0f;
    // Two and a half lines of height hold two whole lines; the third would stick out and is
    // dropped.
    const TextLayout cut = Layout("one\ntwo\nthree", latin_, {200.0f, lineHeight * 2.5f});
    EXPECT_EQ(cut.lines.size(), 2u);
    EXPECT_TRUE(cut.truncated);
    // The preferred size still describes the whole text, so a caller can learn how much height
    // would avoid the cut.
    EXPECT_FLOAT_EQ(cut.preferredSize.y, full.preferredSize.y);
    // "one", "two" and their newlines take indices 0 to 7, so 8 is the first letter of the dropped
    // line.
    for (const TextGlyphQuad& glyph : cut.glyphs)
        EXPECT_LT(glyph.character, 8);
    // Too small for any line: the first still shows.
    EXPECT_EQ(Layout("one\ntwo", latin_, {200.0f, 2.0f}).lines.size(), 1u);
    // Overflow keeps every line whatever the height.
    latin_.overflow = TextOverflow::Overflow;
    EXPECT_EQ(Layout("one\ntwo\nthree", latin_, {200.0f, lineHeight}).lines.size(), 3u);
}

TEST_F(TextLayoutTest, TruncationCutsAnUnwrappedLineAtTheRightEdge) {
    latin_.wrap = false;
    latin_.overflow = TextOverflow::Truncate;
    // Fits the first six letters with a pixel to spare, but not a seventh.
    const float width = WidthOf("abcdef", latin_) + 1.0f;
    const TextLayout layout = Layout("abcdefghijkl", latin_, {width, 100.0f});
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.truncated);
    EXPECT_EQ(LineText(layout, layout.lines[0]), "abcdef");
    // The extra pixel allows for ink that reaches slightly beyond the last letter's advance.
    EXPECT_LE(layout.InkBounds().xMax(), width + 1.0f);
}

TEST_F(TextLayoutTest, EllipsisEndsACutLineAndTheLastLineBeforeDroppedOnes) {
    latin_.wrap = false;
    latin_.overflow = TextOverflow::Ellipsis;
    const float width = WidthOf("abcdef", latin_);
    const TextLayout layout = Layout("abcdefghijkl", latin_, {width, 100.0f});
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLine& line = layout.lines[0];
    // The width is exactly that of six letters and the ellipsis has to fit in it too, so at least
    // one of them must give way.
    EXPECT_LT(line.end, 6);
    EXPECT_LE(line.width, width + 0.01f);
    // The last glyph drawn is the ellipsis, after the last kept letter.
    const TextGlyphQuad& last = layout.glyphs.back();
    EXPECT_GT(last.rect.x, GlyphsOf(layout, line.end - 1).at(0).rect.x);
    // The line starts at 0, so line.end is the number of letters kept; the one extra glyph is the
    // ellipsis.
    EXPECT_EQ(layout.glyphs.size(), static_cast<std::size_t>(line.end) + 1);

    // With wrapping, the last line that fits ends in an ellipsis when more lines follow.
    latin_.wrap = true;
    const TextLayout full = Layout("one\ntwo\nthree", latin_, {200.0f, 0.0f});
    // Seven tenths of three lines is 2.1 lines, so two are kept and the second is marked as cut
    // although it is not too wide itself.
    const TextLayout dropped = Layout("one\ntwo\nthree", latin_, {200.0f, full.preferredSize.y * 0.7f});
    ASSERT_EQ(dropped.lines.size(), 2u);
    EXPECT_GT(dropped.glyphs.size(), 6u);  // o n e t w o and the ellipsis
    // Character 6 is the final letter of "two", and the ellipsis has to come after it.
    EXPECT_GT(dropped.glyphs.back().rect.x, GlyphsOf(dropped, 6).at(0).rect.x);
}

TEST_F(TextLayoutTest, AnArabicEllipsisSitsAtTheLeftEndOfTheLine) {
    TextStyle style = StyleFor(TextLanguage::Arabic);
    style.wrap = false;
    style.overflow = TextOverflow::Ellipsis;
    const char* text = "مرحبا بالعالم مرحبا بالعالم";
    // Half the width of the whole text, so the line must be cut.
    const float width = WidthOf(text, style) * 0.5f;
    const TextLayout layout = Layout(text, style, {width, 100.0f});
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.truncated);
    // The ellipsis is the leftmost glyph, and the first letter still the rightmost.
    const Rect ink = layout.InkBounds();
    float leftmost = 1e9f;
    std::uint32_t leftGlyph = 0;
    // Finds the leftmost glyph by position, so the check does not depend on the order in which
    // glyphs are listed.
    for (const TextGlyphQuad& glyph : layout.glyphs) {
        if (glyph.rect.x < leftmost) {
            leftmost = glyph.rect.x;
            leftGlyph = glyph.glyph;
        }
    }
    // The ellipsis laid out alone in the same style gives the glyph number to compare with.
    const TextLayout dots = Layout("\u2026", style, {0.0f, 0.0f});
    EXPECT_EQ(leftGlyph, dots.glyphs.at(0).glyph);
    EXPECT_NEAR(ink.xMax(), width, 3.0f);
}

TEST_F(TextLayoutTest, CaretsStepThroughTheTextInReadingOrder) {
    const TextLayout layout = Layout("ab c", latin_, {200.0f, 50.0f});
    // Four characters have five carets: one before each and one after the last.
    ASSERT_EQ(layout.carets.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(layout.CaretAt(i).x, layout.CaretAt(i + 1).x) << i;
    EXPECT_FLOAT_EQ(layout.CaretAt(0).x, 0.0f);
    EXPECT_GT(layout.CaretAt(0).height, 0.0f);
    // Clicks land on the nearest caret.
    for (int i = 0; i <= 4; ++i) {
        // The click is 0.4 pixels to the right of the caret and at half its height, far less than
        // halfway to the next one, so it must still resolve to the same index.
        const TextCaret caret = layout.CaretAt(i);
        EXPECT_EQ(layout.CharacterIndexAt({caret.x + 0.4f, caret.bottom + caret.height * 0.5f}), i);
    }
    // Indices outside the text are clamped to the first or the last caret.
    EXPECT_EQ(layout.CaretAt(-3).x, layout.CaretAt(0).x);
    EXPECT_EQ(layout.CaretAt(99).x, layout.CaretAt(4).x);

    // Right to left: each caret is left of the one before it.
    const TextLayout arabic = Layout("سلام", StyleFor(TextLanguage::Arabic), {200.0f, 50.0f});
    for (int i = 0; i < arabic.characterCount(); ++i)
        EXPECT_GT(arabic.CaretAt(i).x, arabic.CaretAt(i + 1).x) << i;
    // Caret 0 of a right-to-left line is at its right end, here the edge of the 200-pixel
    // rectangle.
    EXPECT_NEAR(arabic.CaretAt(0).x, 200.0f, 0.5f);
}

TEST_F(TextLayoutTest, CaretsFollowWrappedLinesAndEmptyTextHasOne) {
    const float width = WidthOf("alpha", latin_) + 2.0f;
    const TextLayout layout = Layout("alpha beta", latin_, {width, 200.0f});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.CaretAt(0).line, 0);
    // Index 6 is both the end of the first line and the start of the second; the caret goes to the
    // second.
    EXPECT_EQ(layout.CaretAt(6).line, 1);  // "b" starts the second line
    EXPECT_FLOAT_EQ(layout.CaretAt(6).x, 0.0f);
    // The caret after the last character stays on the last line.
    EXPECT_EQ(layout.CaretAt(10).line, 1);
    EXPECT_LT(layout.CaretAt(6).bottom, layout.CaretAt(0).bottom);

    latin_.horizontal = HorizontalAlignment::Center;
    const TextLayout empty = Layout("", latin_, {100.0f, 40.0f});
    // Empty text still has a caret, placed by the alignment (half of 100 is 50) and with a height,
    // so a text field can show where typing will start.
    ASSERT_EQ(empty.carets.size(), 1u);
    EXPECT_FLOAT_EQ(empty.CaretAt(0).x, 50.0f);
    EXPECT_GT(empty.CaretAt(0).height, 0.0f);
    EXPECT_TRUE(empty.glyphs.empty());
}

TEST_F(TextLayoutTest, InvalidUtf8ShowsReplacementCharacters) {
    // The literal is split in two because a hex escape takes every hex digit that follows it, and
    // b is one. The invalid byte becomes a single replacement character, so a and b around it
    // survive.
    const TextLayout layout = Layout(
        "a\xFF"
        "b",
        latin_, {0.0f, 0.0f});
    EXPECT_EQ(layout.characters, U"a\uFFFDb");
    EXPECT_EQ(layout.glyphs.size(), 3u);
}

TEST_F(TextLayoutTest, GlyphsAreCachedSoTheSameTextReusesTheAtlas) {
    // A separate engine, because other tests add glyphs to the shared atlas, and clearing that one
    // would make their layouts stale.
    TextEngine engine;
    const TextLayout first = engine.Layout("cache me", latin_, {0.0f, 0.0f});
    const std::size_t cached = engine.atlas().glyphCount();
    const TextLayout second = engine.Layout("cache me", latin_, {0.0f, 0.0f});
    // The second layout must add nothing, and the equal texture coordinates below show that it
    // points at the same places on the page.
    EXPECT_EQ(engine.atlas().glyphCount(), cached);
    ASSERT_EQ(first.glyphs.size(), second.glyphs.size());
    for (std::size_t i = 0; i < first.glyphs.size(); ++i)
        EXPECT_EQ(first.glyphs[i].uv.x, second.glyphs[i].uv.x);
    // Another size is another set of glyphs.
    latin_.fontSize = 33.0f;
    // The layout itself is not needed; only the glyphs it adds to the atlas are counted.
    engine.Layout("cache me", latin_, {0.0f, 0.0f});
    EXPECT_GT(engine.atlas().glyphCount(), cached);
    // Clearing the atlas makes older layouts stale, but they keep the pages they hold.
    EXPECT_FALSE(engine.IsStale(first));
    engine.ClearAtlas();
    EXPECT_TRUE(engine.IsStale(first));
    EXPECT_EQ(engine.atlasPageCount(), 0);
    // The layout shares ownership of its pages, so it can still be drawn after the atlas has let
    // go of them.
    EXPECT_FALSE(first.pages.empty());
}

}  // namespace
}  // namespace engine
