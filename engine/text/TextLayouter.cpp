/*
 * Turns UTF-8 text into placed glyph quads, lines and carets. Layout drives the steps in a fixed
 * order: strip mark-up, shape whole paragraphs, break them into lines, measure, truncate, then
 * place. Paragraphs and lines live in member vectors that each call refills, and a line refers to
 * its paragraph by index. Positions inside a paragraph or line are local to the paragraph; adding
 * its offset gives the index into the whole text.
 */
#include "engine/text/TextLayouter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Texture2D.hpp"
#include "engine/text/GlyphAtlas.hpp"
#include "engine/text/RichText.hpp"
#include "engine/text/Utf8.hpp"

namespace engine {

namespace {

constexpr char32_t kEllipsis = 0x2026;
// Rounding slack, so text measured to fit exactly is not wrapped or cut.
constexpr float kFitSlack = 0.01f;

// Carriage returns need no test here, since Layout drops them before paragraphs are split.
bool IsParagraphEnd(char32_t c) {
    return c == U'\n' || c == 0x2028 || c == 0x2029;
}

// With mirroring on, Left in a right-to-left paragraph becomes Right and Right becomes Left;
// centred text is unaffected.
HorizontalAlignment Effective(const TextStyle& style, bool rightToLeft) {
    if (!rightToLeft || !style.mirrorRightToLeft)
        return style.horizontal;
    switch (style.horizontal) {
        case HorizontalAlignment::Left:
            return HorizontalAlignment::Right;
        case HorizontalAlignment::Right:
            return HorizontalAlignment::Left;
        default:
            return style.horizontal;
    }
}

}  // namespace

TextLayouter::TextLayouter(FontLibrary& fonts, GlyphAtlas& atlas)
    : fonts_(fonts), atlas_(atlas), shaper_(fonts) {}

// prefix[k] is the total advance of the characters before k, so any range costs one subtraction.
// Advances 5, 7, 4 give prefixes 0, 5, 12, 16, and the range [1, 3) measures 16 - 5 = 11.
float TextLayouter::Width(const Paragraph& paragraph, int start, int end) const {
    return paragraph.prefix[static_cast<std::size_t>(end)] -
           paragraph.prefix[static_cast<std::size_t>(start)];
}

// Stops at `start`, so a line of spaces alone trims to an empty range.
int TextLayouter::TrimmedEnd(const Paragraph&, std::u32string_view text, int start, int end) const {
    while (end > start && LineBreaker::IsSpace(text[static_cast<std::size_t>(end - 1)]))
        --end;
    return end;
}

// Appends lines that cover the paragraph without gaps: each starts where the one before ended.
// Trailing spaces stay in their line but lie beyond trimmedEnd, so they do not count towards its
// width.
void TextLayouter::BreakLines(int paragraphIndex, std::u32string_view text, float maxWidth) {
    const Paragraph& paragraph = paragraphs_[static_cast<std::size_t>(paragraphIndex)];
    const int n = paragraph.length;
    const auto addLine = [&](int start, int end) {
        Line line;
        line.paragraph = paragraphIndex;
        line.start = start;
        line.end = end;
        line.trimmedEnd = TrimmedEnd(paragraph, text, start, end);
        lines_.push_back(line);
    };
    // An empty paragraph still gets a line, which gives a blank line its height and its caret. The
    // largest float stands for no wrapping.
    if (n == 0 || !(maxWidth < std::numeric_limits<float>::max()) ||
        Width(paragraph, 0, n) <= maxWidth + kFitSlack) {
        addLine(0, n);
        return;
    }
    const std::vector<std::uint8_t> breaks = breaker_.Opportunities(text);
    const std::vector<std::uint8_t>& clusterStart = paragraph.shaped.clusterStart;
    int start = 0;
    while (start < n) {
        int end = n;
        int lastBreak = -1;
        // Greedy: takes characters until one no longer fits. With advances of 10, "ab cd", a limit
        // of 35 and a break allowed before index 3, the "c" would reach 40, so the line ends at 3
        // and its trimmed end is 2.
        for (int i = start; i < n; ++i) {
            // Recorded before the width test, so a break directly before the overflowing character
            // can be used. The cluster test keeps a ligature from being split.
            if (i > start && breaks[static_cast<std::size_t>(i)] && clusterStart[static_cast<std::size_t>(i)])
                lastBreak = i;
            // Spaces may hang past the edge, and a line's first character is accepted at whatever
            // width it has.
            if (LineBreaker::IsSpace(text[static_cast<std::size_t>(i)]) || i == start)
                continue;
            if (Width(paragraph, start, i + 1) <= maxWidth + kFitSlack)
                continue;
            if (lastBreak > start) {
                end = lastBreak;
            } else {
                // A word wider than the line: break it between clusters, keeping at least one.
                end = i;
                while (end > start && !clusterStart[static_cast<std::size_t>(end)])
                    --end;
                // The first cluster alone is too wide, so it is taken whole. The end therefore
                // lies beyond the start in either case, and the outer loop moves on.
                if (end == start) {
                    end = i + 1;
                    while (end < n && !clusterStart[static_cast<std::size_t>(end)])
                        ++end;
                }
            }
            break;
        }
        addLine(start, end);
        start = end;
    }
}

// Takes the largest ascent, descent and gap among the fonts on the line, so mixed fonts do not
// collide. Runs without a font are ignored; if none is left, the fallback metrics apply.
void TextLayouter::MeasureLine(Line& line, const TextStyle& style, const FontMetrics& fallback,
                               int pixelSize) {
    const Paragraph& paragraph = paragraphs_[static_cast<std::size_t>(line.paragraph)];
    FontMetrics metrics;
    bool any = false;
    for (const ShapedRun& run : paragraph.shaped.runs) {
        if (run.font < 0 || run.end <= line.start || run.start >= std::max(line.end, line.start + 1))
            continue;
        const FontMetrics m = fonts_.Metrics(run.font, pixelSize);
        metrics.ascent = std::max(metrics.ascent, m.ascent);
        metrics.descent = std::max(metrics.descent, m.descent);
        metrics.lineGap = std::max(metrics.lineGap, m.lineGap);
        any = true;
    }
    line.metrics = any ? metrics : fallback;
    // Spacing scales the height only. Layout later shares the difference from ascent plus descent
    // above and below the text.
    line.height = line.metrics.lineHeight() * style.lineSpacing;
}

// Shortens the line from its end until the text and the ellipsis fit. With characters 10 wide, an
// ellipsis of 12 and a limit of 50, six characters need 72 and four need 52, so three remain at
// 42. If nothing fits, the line ends at its start and only the ellipsis is left.
void TextLayouter::Cut(Line& line, std::u32string_view text, float maxWidth, float ellipsisWidth) {
    const Paragraph& paragraph = paragraphs_[static_cast<std::size_t>(line.paragraph)];
    const std::vector<std::uint8_t>& clusterStart = paragraph.shaped.clusterStart;
    int end = line.trimmedEnd;
    while (end > line.start) {
        // Each candidate is trimmed first, so the ellipsis follows a visible character and not a
        // space.
        const int trimmed = TrimmedEnd(paragraph, text, line.start, end);
        if (clusterStart[static_cast<std::size_t>(end)] &&
            Width(paragraph, line.start, trimmed) + ellipsisWidth <= maxWidth + kFitSlack) {
            end = trimmed;
            break;
        }
        --end;
    }
    // Both ends move together, so the characters cut off belong to no line; Layout gives them a
    // caret afterwards.
    line.end = end;
    line.trimmedEnd = end;
}

// Slices the line at run boundaries and leaves pieces_ in visual order, left to right. Glyphs
// within a run are already in visual order, so only whole pieces move.
void TextLayouter::OrderPieces(const Line& line, int baseLevel) {
    const Paragraph& paragraph = paragraphs_[static_cast<std::size_t>(line.paragraph)];
    pieces_.clear();
    // A run may begin before the line or go on after it, so each piece is clipped to the requested
    // range.
    const auto addRange = [&](int start, int end, bool baseLevelOnly) {
        for (int i = start; i < end;) {
            const int runIndex = paragraph.shaped.runOf[static_cast<std::size_t>(i)];
            const ShapedRun& run = paragraph.shaped.runs[static_cast<std::size_t>(runIndex)];
            const int stop = std::min(end, run.end);
            pieces_.push_back({runIndex, i, stop, baseLevelOnly ? baseLevel : run.level});
            i = stop;
        }
    };
    addRange(line.start, line.trimmedEnd, false);
    // Run -1 marks the ellipsis. At the base level it lands where the paragraph's reading
    // direction ends: on the left for right-to-left text.
    if (line.ellipsis)
        pieces_.push_back({-1, line.trimmedEnd, line.trimmedEnd, baseLevel});
    // Trailing spaces sit at the paragraph's end, whatever the direction of the run they are in.
    addRange(line.trimmedEnd, line.end, true);
    // Without an odd level lowestOdd keeps its huge start value, and the reversing loop below does
    // not run.
    int highest = 0;
    int lowestOdd = std::numeric_limits<int>::max();
    for (const Piece& piece : pieces_) {
        highest = std::max(highest, piece.level);
        if (piece.level & 1)
            lowestOdd = std::min(lowestOdd, piece.level);
    }
    // From the highest level down to the lowest odd one, reverse every stretch at that level or
    // higher.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        // Pieces A B C at levels 1 2 1, such as a number inside Arabic text: level 2 reverses B
        // alone, then level 1 reverses all three, giving C B A. Levels 0 1 1 0 only swap the
        // middle two.
        for (std::size_t i = 0; i < pieces_.size();) {
            if (pieces_[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < pieces_.size() && pieces_[j].level >= level)
                ++j;
            std::reverse(pieces_.begin() + static_cast<std::ptrdiff_t>(i),
                         pieces_.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
}

// Walks the pieces from left to right with a pen, adding quads and carets, and finally appends the
// line's record. `left` is where the visible text starts, not the trailing spaces.
void TextLayouter::PlaceLine(const Line& line, const TextStyle& style, int pixelSize, float left,
                             float baseline, TextLayout& out) {
    const Paragraph& paragraph = paragraphs_[static_cast<std::size_t>(line.paragraph)];
    const bool rightToLeft = paragraph.shaped.rightToLeft;
    OrderPieces(line, rightToLeft ? 1 : 0);
    const float pageSize = static_cast<float>(atlas_.pageSize());
    const float bottom = baseline - line.metrics.descent;
    const float caretHeight = line.metrics.ascent + line.metrics.descent;
    // Read before the line is appended, so the carets carry the index it is about to get.
    const int lineIndex = static_cast<int>(out.lines.size());
    const std::vector<std::uint8_t>& clusterStart = paragraph.shaped.clusterStart;

    // In a right-to-left line the trailing spaces come first visually, so the pen starts that much
    // further left: with left 40 and 6 of spaces it starts at 34, and the text still begins at 40.
    const float trailing = Width(paragraph, line.trimmedEnd, line.end);
    float pen = left - (rightToLeft ? trailing : 0.0f);
    // Kept for the caret at the end of a right-to-left line, which sits at its left edge. After a
    // wrap the same index also starts the next line, so placing that line can overwrite this
    // caret.
    const float penStart = pen;
    // The flag tells Layout which carets were really placed and which it has to fill in.
    const auto setCaret = [&](int local, float x) {
        const auto index = static_cast<std::size_t>(paragraph.offset + local);
        out.carets[index] = {x, bottom, caretHeight, lineIndex};
        caretSet_[index] = 1;
    };
    // Adds a quad when the glyph has a font and a place in the atlas. The caller advances the pen
    // in either case, so a glyph without a quad still takes up its width.
    const auto emit = [&](int font, const ShapedGlyph& glyph, float x, int character) {
        if (font < 0)
            return;
        const AtlasGlyph& placed = atlas_.Glyph(font, pixelSize, glyph.glyph);
        if (placed.page < 0)
            return;
        TextGlyphQuad quad;
        // Only the drawn position is rounded; the pen stays fractional, so rounding errors do not
        // add up along the line. y runs upwards, so the lower edge is the bitmap's top minus its
        // height.
        quad.rect =
            Rect(std::round(x + glyph.xOffset) + static_cast<float>(placed.left),
                 baseline + std::round(glyph.yOffset) + static_cast<float>(placed.top - placed.height),
                 static_cast<float>(placed.width), static_cast<float>(placed.height));
        // Atlas pixels become fractions of the page: x = 256 on a page 1024 wide gives 0.25.
        quad.uv =
            Rect(static_cast<float>(placed.x) / pageSize, static_cast<float>(placed.y) / pageSize,
                 static_cast<float>(placed.width) / pageSize, static_cast<float>(placed.height) / pageSize);
        // The colour is that of the cluster's first character, so a ligature has one colour even
        // if a tag changes inside it. The style's colour covers an index beyond the text.
        const auto colorIndex = static_cast<std::size_t>(paragraph.offset + character);
        quad.color = colorIndex < paragraphColors_.size() ? paragraphColors_[colorIndex] : style.color;
        quad.page = static_cast<std::uint16_t>(placed.page);
        quad.character = paragraph.offset + character;
        quad.glyph = glyph.glyph;
        quad.font = font;
        out.glyphs.push_back(quad);
    };

    for (const Piece& piece : pieces_) {
        if (piece.run < 0) {
            // The ellipsis borrows the index and colour of the last character kept, or of
            // character 0 when none is.
            const int last = std::max(line.trimmedEnd - 1, 0);
            for (const ShapedGlyph& glyph : ellipsis_) {
                emit(ellipsisFont_, glyph, pen, std::min(last, std::max(paragraph.length - 1, 0)));
                pen += glyph.advance;
            }
            continue;
        }
        const ShapedRun& run = paragraph.shaped.runs[static_cast<std::size_t>(piece.run)];
        // Uses the run's own level and not the piece's: trailing spaces were given the base level
        // for ordering, but their glyphs keep the run's order.
        const bool runRtl = (run.level & 1) != 0;
        const std::vector<ShapedGlyph>& glyphs = run.glyphs;
        // Clusters rise through a left-to-right run and fall through a right-to-left one.
        auto first =
            runRtl ? std::partition_point(glyphs.begin(), glyphs.end(),
                                          [&](const ShapedGlyph& g) { return g.cluster >= piece.end; })
                   : std::partition_point(glyphs.begin(), glyphs.end(),
                                          [&](const ShapedGlyph& g) { return g.cluster < piece.start; });
        // A wrapped run holds glyphs of other lines too, so the loop covers just this piece. In a
        // right-to-left run with clusters 7 5 5 2 and the piece [2, 6), the search skips 7 and the
        // loop takes the rest.
        for (auto it = first; it != glyphs.end() && it->cluster >= piece.start && it->cluster < piece.end;) {
            // One cluster: its glyphs, then carets spread over its characters.
            const int cluster = it->cluster;
            const float clusterX = pen;
            for (; it != glyphs.end() && it->cluster == cluster; ++it) {
                emit(run.font, *it, pen, cluster);
                pen += it->advance;
            }
            // Characters that start no cluster belong to the one before them, up to the end of the
            // piece.
            int clusterEnd = cluster + 1;
            while (clusterEnd < piece.end && !clusterStart[static_cast<std::size_t>(clusterEnd)])
                ++clusterEnd;
            const float advance = pen - clusterX;
            const float count = static_cast<float>(clusterEnd - cluster);
            // A two-character cluster 12 wide at x = 100 gets carets at 100 and 106. Right to left
            // they are at 112 and 106, as the caret before a character is then on its right.
            for (int k = cluster; k < clusterEnd; ++k) {
                const float part = advance * static_cast<float>(k - cluster) / count;
                setCaret(k, runRtl ? clusterX + advance - part : clusterX + part);
            }
        }
    }
    // The caret after the line's last character: at the paragraph's end of the line.
    setCaret(line.end, rightToLeft ? penStart : pen);

    // The record uses indices into the whole text. Its width leaves out trailing spaces but
    // includes the ellipsis.
    TextLine result;
    result.start = paragraph.offset + line.start;
    result.end = paragraph.offset + line.end;
    result.baseline = baseline;
    result.left = left;
    result.width = Width(paragraph, line.start, line.trimmedEnd) + (line.ellipsis ? ellipsisWidth_ : 0.0f);
    result.ascent = line.metrics.ascent;
    result.descent = line.metrics.descent;
    result.rightToLeft = rightToLeft;
    out.lines.push_back(result);
}

// Runs the whole pipeline. The steps share member vectors, so their order matters: breaking needs
// the prefix sums, cutting needs the ellipsis width, and alignment needs the widths left after
// cutting.
TextLayout TextLayouter::Layout(std::string_view utf8, const TextStyle& style, Vector2 rectSize) {
    TextLayout out;
    out.rectSize = rectSize;
    out.atlasGeneration = atlas_.generation();
    StyledText styled = RichText::Parse(Utf8::Decode(utf8), style.color, style.richText);
    // Carriage returns are dropped and tabs set as spaces.
    std::size_t kept = 0;
    // Compacts in place: `kept` never passes i, so nothing is overwritten before it is read.
    // Characters and colours move together to stay parallel.
    for (std::size_t i = 0; i < styled.characters.size(); ++i) {
        char32_t c = styled.characters[i];
        if (c == U'\r')
            continue;
        if (c == U'\t')
            c = U' ';
        styled.characters[kept] = c;
        styled.colors[kept] = styled.colors[i];
        ++kept;
    }
    styled.characters.resize(kept);
    styled.colors.resize(kept);
    out.characters = std::move(styled.characters);
    paragraphColors_ = std::move(styled.colors);
    // A view into the result's own string, so that string must not change from here on.
    const std::u32string_view all = out.characters;
    const int count = static_cast<int>(all.size());

    // Glyphs are shaped and drawn at a whole pixel size: 17.6 becomes 18, and 0 becomes 1.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(style.fontSize)), 1, 1024);
    const std::vector<int>& chain = fonts_.Chain(style.language, style.bold);
    const int primary = chain.empty() ? -1 : chain.front();
    // Without a font, lines still get a height: at size 20 the ascent is 16 and the descent 4.
    FontMetrics fallback{0.8f * static_cast<float>(pixelSize), 0.2f * static_cast<float>(pixelSize), 0.0f};
    if (primary >= 0)
        fallback = fonts_.Metrics(primary, pixelSize);

    // Paragraphs, each shaped whole.
    paragraphs_.clear();
    // Has no loop condition, so empty text still yields one empty paragraph, and "a\n" yields "a"
    // and an empty one, where a caret can stand after the newline.
    for (int start = 0;;) {
        int end = start;
        while (end < count && !IsParagraphEnd(all[static_cast<std::size_t>(end)]))
            ++end;
        Paragraph paragraph;
        paragraph.offset = start;
        paragraph.length = end - start;
        shaper_.Shape(all.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)),
                      style.language, style.bold, pixelSize, paragraph.shaped);
        paragraph.prefix.resize(static_cast<std::size_t>(paragraph.length) + 1);
        paragraph.prefix[0] = 0.0f;
        for (int i = 0; i < paragraph.length; ++i)
            paragraph.prefix[static_cast<std::size_t>(i) + 1] =
                paragraph.prefix[static_cast<std::size_t>(i)] +
                paragraph.shaped.advances[static_cast<std::size_t>(i)];
        paragraphs_.push_back(std::move(paragraph));
        if (end >= count)
            break;
        // Skips the separator, which belongs to neither paragraph.
        start = end + 1;
    }

    // Lines.
    const bool bounded = rectSize.x > 0.0f;
    // Wrapping needs both the style flag and a real width; otherwise the largest float tells
    // BreakLines to keep paragraphs whole.
    const float maxWidth = style.wrap && bounded ? rectSize.x : std::numeric_limits<float>::max();
    lines_.clear();
    float preferredWidth = 0.0f;
    for (std::size_t p = 0; p < paragraphs_.size(); ++p) {
        const Paragraph& paragraph = paragraphs_[p];
        const std::u32string_view text = all.substr(static_cast<std::size_t>(paragraph.offset),
                                                    static_cast<std::size_t>(paragraph.length));
        // Measured before breaking, so the preferred width does not depend on the rectangle.
        preferredWidth =
            std::max(preferredWidth, Width(paragraph, 0, TrimmedEnd(paragraph, text, 0, paragraph.length)));
        BreakLines(static_cast<int>(p), text, maxWidth);
    }
    float preferredHeight = 0.0f;
    // Covers all lines before any are dropped, so the preferred height is that of the full text.
    for (Line& line : lines_) {
        MeasureLine(line, style, fallback, pixelSize);
        preferredHeight += line.height;
    }
    out.preferredSize = Vector2(preferredWidth, preferredHeight);

    // Truncation: lines below the rectangle, then what is too wide.
    std::size_t shown = lines_.size();
    const bool truncating = style.overflow != TextOverflow::Overflow;
    bool droppedLines = false;
    if (truncating && rectSize.y > 0.0f) {
        float total = 0.0f;
        shown = 0;
        while (shown < lines_.size() && (shown == 0 || total + lines_[shown].height <= rectSize.y + 0.5f))
            total += lines_[shown++].height;
        droppedLines = shown < lines_.size();
    }
    lines_.resize(shown);
    ellipsis_.clear();
    ellipsisWidth_ = 0.0f;
    // Shaped once per layout, ahead of the cuts that need its width. If no font has the character,
    // it stays empty with width 0.
    if (style.overflow == TextOverflow::Ellipsis) {
        ellipsisFont_ = fonts_.FontFor(style.language, style.bold, kEllipsis);
        const char32_t ellipsis[1] = {kEllipsis};
        if (ellipsisFont_ >= 0)
            shaper_.ShapeSimple(std::u32string_view(ellipsis, 1), ellipsisFont_, style.language, pixelSize,
                                ellipsis_);
        for (const ShapedGlyph& glyph : ellipsis_)
            ellipsisWidth_ += glyph.advance;
    }
    out.truncated = droppedLines;
    // A line is cut for two reasons: it is too wide for the rectangle, or it is the last one shown
    // and its ellipsis must stand for the lines dropped below. Other truncating styles cut wide
    // lines without adding a mark.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        const Paragraph& paragraph = paragraphs_[static_cast<std::size_t>(line.paragraph)];
        const std::u32string_view text = all.substr(static_cast<std::size_t>(paragraph.offset),
                                                    static_cast<std::size_t>(paragraph.length));
        const bool lastShown = i + 1 == lines_.size();
        const bool tooWide =
            truncating && bounded && Width(paragraph, line.start, line.trimmedEnd) > rectSize.x + kFitSlack;
        const bool markDropped = lastShown && droppedLines && style.overflow == TextOverflow::Ellipsis;
        if (!tooWide && !markDropped)
            continue;
        line.ellipsis = style.overflow == TextOverflow::Ellipsis;
        // With no width limit Cut keeps all the visible text, and just the ellipsis is added.
        const float room = bounded ? rectSize.x : std::numeric_limits<float>::max();
        const int before = line.end;
        Cut(line, text, room, line.ellipsis ? ellipsisWidth_ : 0.0f);
        out.truncated = out.truncated || line.end < before || tooWide;
    }

    // Placement: lines stacked from the top, each aligned on its own.
    float shownHeight = 0.0f;
    float shownWidth = 0.0f;
    // Measured after the cuts, so alignment uses what is really shown.
    for (const Line& line : lines_) {
        shownHeight += line.height;
        const Paragraph& paragraph = paragraphs_[static_cast<std::size_t>(line.paragraph)];
        shownWidth = std::max(shownWidth, Width(paragraph, line.start, line.trimmedEnd) +
                                              (line.ellipsis ? ellipsisWidth_ : 0.0f));
    }
    // Without a given width, lines align against the widest one shown; without a given height, the
    // vertical alignments coincide.
    const float boxWidth = bounded ? rectSize.x : shownWidth;
    const float boxHeight = rectSize.y > 0.0f ? rectSize.y : shownHeight;
    // y runs upwards, so the first line hangs from `top`. With a box of 100 and 40 of text, `top`
    // is 100 for Top, 70 for Middle and 40 for Bottom.
    float top = boxHeight;
    if (style.vertical == VerticalAlignment::Middle)
        top = (boxHeight + shownHeight) * 0.5f;
    else if (style.vertical == VerticalAlignment::Bottom)
        top = shownHeight;

    // One caret more than there are characters, for the position after the last.
    out.carets.assign(static_cast<std::size_t>(count) + 1, TextCaret{});
    caretSet_.assign(static_cast<std::size_t>(count) + 1, 0);
    for (const Line& line : lines_) {
        const Paragraph& paragraph = paragraphs_[static_cast<std::size_t>(line.paragraph)];
        const FontMetrics& m = line.metrics;
        // Half the leading goes above the text and half below. With top 100, height 30, ascent 19
        // and descent 5 the leading is 6 and the baseline 78. It turns negative when tight spacing
        // makes the line lower than its text.
        const float leading = line.height - (m.ascent + m.descent);
        const float baseline = std::round(top - leading * 0.5f - m.ascent);
        // Falls by the unrounded height, so baseline rounding does not build up from line to line.
        top -= line.height;
        const float width =
            Width(paragraph, line.start, line.trimmedEnd) + (line.ellipsis ? ellipsisWidth_ : 0.0f);
        float left = 0.0f;
        switch (Effective(style, paragraph.shaped.rightToLeft)) {
            case HorizontalAlignment::Left:
                break;
            case HorizontalAlignment::Center:
                left = (boxWidth - width) * 0.5f;
                break;
            case HorizontalAlignment::Right:
                left = boxWidth - width;
                break;
        }
        PlaceLine(line, style, pixelSize, left, baseline, out);
    }
    // Characters not shown (cut or below the last line) keep the caret after the last shown one.
    TextCaret previous = out.carets.empty() ? TextCaret{} : out.carets[0];
    // Runs after all lines are placed, since only then are the flags complete. This also covers
    // characters inside runs that had no font.
    for (std::size_t i = 0; i < out.carets.size(); ++i) {
        if (caretSet_[i])
            previous = out.carets[i];
        else
            out.carets[i] = previous;
    }
    // Follows the last glyph lookup, and the page list is taken afterwards, so pages added during
    // placement are in the list that the quads index.
    atlas_.Publish();
    out.pages = atlas_.pages();
    paragraphColors_.clear();
    return out;
}

}  // namespace engine
