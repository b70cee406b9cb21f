/*
 * Turns one paragraph of code points into runs of positioned glyphs: bidi levels first, then a
 * script and a font per character, then one HarfBuzz pass over each stretch where all three agree.
 * Shape drives these steps and leaves per-character tables in its output, which line breaking and
 * placement read. The level, script and font vectors are scratch refilled by Shape, and one
 * HarfBuzz buffer serves run after run, so an instance can work on only one paragraph at a time.
 */
#include "engine/text/ParagraphShaper.hpp"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <string>

#include "engine/text/FontLibrary.hpp"

namespace engine {

namespace {

// Spaces, digits, punctuation and combining marks have no script of their own; Shape lets them
// follow their neighbours instead of opening a new run.
bool IsNeutralScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Whether a character can be right to left or start a bidi embedding: below this no
// paragraph needs FriBidi at all.
bool NeedsBidi(char32_t c) {
    // A character missing from these ranges would leave left-to-right-language text at level 0,
    // since Levels then skips FriBidi.
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

}  // namespace

// The buffer is created once and owned here; the class cannot be copied, so it is destroyed once.
ParagraphShaper::ParagraphShaper(FontLibrary& fonts) : fonts_(fonts), buffer_(hb_buffer_create()) {}

ParagraphShaper::~ParagraphShaper() {
    hb_buffer_destroy(buffer_);
}

// Fills levels_ with an embedding level per character and sets the base direction. A right-to-left
// language skips the scan, because even plain Latin text must then go through FriBidi.
void ParagraphShaper::Levels(std::u32string_view s, bool rightToLeftLanguage, ShapedParagraph& out) {
    const std::size_t n = s.size();
    // All zeros is already the answer for the early return below.
    levels_.assign(n, 0);
    bool any = rightToLeftLanguage;
    for (std::size_t i = 0; i < n && !any; ++i)
        any = NeedsBidi(s[i]);
    out.rightToLeft = false;
    // An empty paragraph has no strong character, so it takes the language's direction; its
    // alignment and caret depend on that.
    if (!any || n == 0) {
        out.rightToLeft = rightToLeftLanguage && n == 0;
        return;
    }
    // FriBidi's characters are 32 bits wide like char32_t, so the text is read in place.
    const auto* text = reinterpret_cast<const FriBidiChar*>(s.data());
    const auto length = static_cast<FriBidiStrIndex>(n);
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    fribidi_get_bidi_types(text, length, types.data());
    // Needs the character types from the call above.
    fribidi_get_bracket_types(text, length, types.data(), brackets.data());
    // A paragraph takes the direction of its first strong character; one without any takes the
    // language's.
    FriBidiParType base = rightToLeftLanguage ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
    // `base` goes in as a weak default and comes out as the resolved direction. A result of 0
    // means failure.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) ==
        0) {
        // On failure the whole paragraph becomes one stretch in the language's direction.
        out.rightToLeft = rightToLeftLanguage;
        levels_.assign(n, rightToLeftLanguage ? 1 : 0);
        return;
    }
    out.rightToLeft = FRIBIDI_IS_RTL(base);
    for (std::size_t i = 0; i < n; ++i)
        levels_[i] = levels[i];
}

void ParagraphShaper::Shape(std::u32string_view s, TextLanguage language, bool bold, int pixelSize,
                            ShapedParagraph& out) {
    const std::size_t n = s.size();
    out.runs.clear();
    out.advances.assign(n, 0.0f);
    // One entry more than there are characters, so a break or cut at the very end counts as a
    // cluster boundary without a special case.
    out.clusterStart.assign(n + 1, 0);
    out.clusterStart[n] = 1;
    out.runOf.assign(n, 0);
    // Comes before the empty check because an empty paragraph still needs its direction.
    Levels(s, IsRightToLeftLanguage(language), out);
    if (n == 0)
        return;

    // Scripts: neutral characters take the script before them (or, at the start, after them).
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    scripts_.assign(n, HB_SCRIPT_COMMON);
    std::vector<std::uint8_t> neutral(n, 0);
    hb_script_t last = HB_SCRIPT_COMMON;
    // In "12 กข 3" the leading digits stay common for now, while the spaces after the Thai letters
    // and the 3 become Thai.
    for (std::size_t i = 0; i < n; ++i) {
        const hb_script_t script = hb_unicode_script(unicode, s[i]);
        neutral[i] = IsNeutralScript(script) ? 1 : 0;
        if (!neutral[i])
            last = script;
        scripts_[i] = last;
    }
    // Walks backwards so the script spreads from the first strong character to the start. A
    // paragraph of neutral characters alone stays common.
    for (std::size_t i = n; i-- > 0;) {
        if (scripts_[i] == HB_SCRIPT_COMMON)
            scripts_[i] = (i + 1 < n) ? scripts_[i + 1] : static_cast<std::uint32_t>(HB_SCRIPT_COMMON);
    }

    // Fonts: the chain's first that has the character; neutral characters stay in the font
    // before them when it has them, so "12 / 15" in Thai text stays one run where it can.
    fontOf_.assign(n, -1);
    // Must run forwards: each choice looks at the font already chosen for the character before.
    for (std::size_t i = 0; i < n; ++i) {
        const int previous = i > 0 ? fontOf_[i - 1] : -1;
        if (previous >= 0 && neutral[i] && fonts_.HasGlyph(previous, s[i]))
            fontOf_[i] = previous;
        else
            fontOf_[i] = fonts_.FontFor(language, bold, s[i]);
    }
    // Neutral characters before the first strong one take the font after them, when it has them.
    std::size_t firstStrong = 0;
    while (firstStrong < n && neutral[firstStrong])
        ++firstStrong;
    // When the whole paragraph is neutral, firstStrong equals n; the minimum keeps i + 1 inside
    // the vector.
    for (std::size_t i = std::min(firstStrong, n - 1); i-- > 0;) {
        if (fontOf_[i] != fontOf_[i + 1] && fonts_.HasGlyph(fontOf_[i + 1], s[i]))
            fontOf_[i] = fontOf_[i + 1];
    }

    std::size_t start = 0;
    // Goes one past the end so the last stretch is closed by the same code. Levels 0 0 0 1 1 in
    // one script and font give runs [0, 3) and [3, 5).
    for (std::size_t i = 1; i <= n; ++i) {
        if (i < n && levels_[i] == levels_[start] && scripts_[i] == scripts_[start] &&
            fontOf_[i] == fontOf_[start])
            continue;
        ShapedRun run;
        run.start = static_cast<int>(start);
        run.end = static_cast<int>(i);
        run.level = levels_[start];
        run.font = fontOf_[start];
        ShapeRun(s, run, language, pixelSize, scripts_[start]);
        // Taken before the run is appended, so it equals the run's final index.
        const int runIndex = static_cast<int>(out.runs.size());
        for (std::size_t k = start; k < i; ++k)
            out.runOf[k] = runIndex;
        // Clusters index the paragraph, not the run. An "fi" ligature over characters 4 and 5 puts
        // its advance on 4 and leaves 5 with zero and no cluster start. A run without a font adds
        // nothing here.
        for (const ShapedGlyph& glyph : run.glyphs) {
            out.advances[static_cast<std::size_t>(glyph.cluster)] += glyph.advance;
            out.clusterStart[static_cast<std::size_t>(glyph.cluster)] = 1;
        }
        out.runs.push_back(std::move(run));
        start = i;
    }
}

// Reads the run's range, level and font, and fills in its glyphs.
void ParagraphShaper::ShapeRun(std::u32string_view s, ShapedRun& run, TextLanguage language, int pixelSize,
                               std::uint32_t script) {
    if (run.font < 0)
        return;
    // The last shaping left glyphs in the buffer; they must go before characters are added again.
    hb_buffer_clear_contents(buffer_);
    // The whole paragraph goes in as context, so joining and marks see their neighbours.
    hb_buffer_add_codepoints(buffer_, reinterpret_cast<const hb_codepoint_t*>(s.data()),
                             static_cast<int>(s.size()), static_cast<unsigned>(run.start),
                             run.end - run.start);
    // For odd levels HarfBuzz returns glyphs in visual order with falling clusters, which
    // TextLayouter::PlaceLine relies on when it searches a run.
    hb_buffer_set_direction(buffer_, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, static_cast<hb_script_t>(script));
    const std::string_view tag = TextLanguageTag(language);
    hb_buffer_set_language(buffer_, hb_language_from_string(tag.data(), static_cast<int>(tag.size())));
    if (script == HB_SCRIPT_COMMON)
        hb_buffer_guess_segment_properties(buffer_);
    hb_shape(fonts_.Shaper(run.font, pixelSize), buffer_, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    run.glyphs.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph& glyph = run.glyphs[i];
        // After shaping, this field holds a glyph index and no longer a character.
        glyph.glyph = infos[i].codepoint;
        glyph.cluster = static_cast<int>(infos[i].cluster);
        // Positions come in 64ths of a pixel: 800 becomes 12.5.
        glyph.advance = static_cast<float>(positions[i].x_advance) / 64.0f;
        glyph.xOffset = static_cast<float>(positions[i].x_offset) / 64.0f;
        glyph.yOffset = static_cast<float>(positions[i].y_offset) / 64.0f;
    }
}

// The run's defaults, start 0 and level 0, make the whole string one left-to-right run. A negative
// font gives an empty result.
void ParagraphShaper::ShapeSimple(std::u32string_view text, int font, TextLanguage language, int pixelSize,
                                  std::vector<ShapedGlyph>& out) {
    ShapedRun run;
    run.end = static_cast<int>(text.size());
    run.font = font;
    ShapeRun(text, run, language, pixelSize, HB_SCRIPT_COMMON);
    out = std::move(run.glyphs);
}

}  // namespace engine
