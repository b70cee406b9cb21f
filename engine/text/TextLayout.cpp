/*
 * Answers caret, hit-test and bounds queries from a finished layout's stored lines, carets and
 * glyphs, without changing it.
 */
#include "engine/text/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// An index of -3 gives the first caret and one past the end gives the last; a layout without
// carets gives a zero caret.
TextCaret TextLayout::CaretAt(int index) const {
    if (carets.empty())
        return {};
    const int last = static_cast<int>(carets.size()) - 1;
    return carets[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

int TextLayout::CharacterIndexAt(Vector2 point) const {
    if (carets.empty())
        return 0;
    // The line whose vertical band is nearest the point.
    int bestLine = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        const float bottom = line.baseline - line.descent;
        const float top = line.baseline + line.ascent;
        // Zero inside the band; for a band from 10 to 30, y = 35 gives 5. On a tie the upper line
        // wins.
        const float distance = point.y < bottom ? bottom - point.y : (point.y > top ? point.y - top : 0.0f);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestLine = static_cast<int>(i);
        }
    }
    int best = 0;
    bestDistance = std::numeric_limits<float>::max();
    // Tests every caret, because x does not rise steadily with the index in mixed-direction text.
    for (std::size_t i = 0; i < carets.size(); ++i) {
        if (carets[i].line != bestLine)
            continue;
        const float distance = std::fabs(carets[i].x - point.x);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

Rect TextLayout::InkBounds() const {
    if (glyphs.empty())
        return Rect::zero;
    // Inverted extremes let the first glyph set all four sides, which is why the empty case
    // returns earlier.
    float xMin = std::numeric_limits<float>::max(), yMin = xMin;
    float xMax = std::numeric_limits<float>::lowest(), yMax = xMax;
    for (const TextGlyphQuad& glyph : glyphs) {
        xMin = std::min(xMin, glyph.rect.xMin());
        yMin = std::min(yMin, glyph.rect.yMin());
        xMax = std::max(xMax, glyph.rect.xMax());
        yMax = std::max(yMax, glyph.rect.yMax());
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace engine
