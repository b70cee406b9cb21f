/*
 * Marks the positions in a paragraph where a new line may start. Opportunities first judges each
 * pair of neighbouring characters by an ordered list of rules, then hands each Thai run to
 * MarkThai, which adds the word boundaries from libthai's dictionary. The dictionary is loaded on
 * the first Thai run and kept in the object, so one instance should serve many paragraphs, but not
 * several threads at once.
 */
#include "engine/text/LineBreaker.hpp"

#include <hb.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kWordJoiner = 0x2060;
constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kNarrowNoBreakSpace = 0x202F;

// General categories come from HarfBuzz's built-in Unicode data, so the result does not depend on
// the system locale.
hb_unicode_general_category_t Category(char32_t c) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

bool IsMark(char32_t c) {
    const hb_unicode_general_category_t category = Category(c);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

bool IsLetter(char32_t c) {
    switch (Category(c)) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
            return true;
        default:
            return false;
    }
}

// Characters that bind both neighbours: no break is allowed before or after them.
bool IsGlue(char32_t c) {
    return c == kNoBreakSpace || c == kNarrowNoBreakSpace || c == kWordJoiner || c == kZeroWidthJoiner;
}

// Characters a line may not start with.
bool IsClosing(char32_t c) {
    // Besides punctuation this holds the small kana, the prolonged sound mark and iteration marks,
    // and the percent sign, which stays with its number.
    static constexpr std::u32string_view kClosing =
        U")]}>,.!?:;%'\"\u00BB\u2019\u201D\u2026\u2025\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F"
        U"\uFF09\u300D\u300F\u3011\u3009\u300B\u3015\uFF3D\uFF5D\u30FC\u30FB\u3005\u309D\u309E\u30FD\u30FE"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9"
        U"\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\uFF5E\u060C\u061B\u061F\u066A";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Characters a line may not end with.
bool IsOpening(char32_t c) {
    // Currency signs are here so that an amount is not parted from a sign in front of it.
    static constexpr std::u32string_view kOpening =
        U"([{<\u00AB\u2018\u201C\u300C\u300E\u3010\u3008\u300A\u3014\uFF3B\uFF5B\uFF08$\u00A3\u00A5\u20AC";
    return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace

bool LineBreaker::IsIdeographic(char32_t c) {
    // Hangul is included, so Korean may break between syllables as well as at spaces. U+3000 falls
    // in the second range, but Opportunities tests for spaces first.
    return (c >= 0x2E80 && c <= 0x2FFF) ||  // radicals
           (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, kana
           (c >= 0x3100 && c <= 0x31FF) ||  // bopomofo, kana extensions
           (c >= 0x3200 && c <= 0x4DBF) ||  // enclosed, compatibility, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
           (c >= 0xA960 && c <= 0xA97F) ||  // Hangul jamo extended A
           (c >= 0xAC00 && c <= 0xD7FF) ||  // Hangul syllables
           (c >= 0x1100 && c <= 0x11FF) ||  // Hangul jamo
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFF);
}

LineBreaker::LineBreaker() = default;

LineBreaker::~LineBreaker() {
    // thai_ is null if no Thai text came up or the dictionary failed to load.
    if (thai_)
        th_brk_delete(thai_);
}

std::vector<std::uint8_t> LineBreaker::Opportunities(std::u32string_view s) {
    const std::size_t n = s.size();
    // The loop runs from 1 to n - 1, so the first and last flags stay 0, and an empty paragraph
    // yields a single 0.
    std::vector<std::uint8_t> out(n + 1, 0);
    for (std::size_t i = 1; i < n; ++i) {
        const char32_t a = s[i - 1];
        const char32_t b = s[i];
        // These prohibitions come first and override the rules below. Refusing a break before a
        // space keeps a run of spaces on the line it ends: "a  b", with two spaces, gets a flag
        // only at 3, before the b.
        if (IsMark(b) || IsGlue(a) || IsGlue(b) || IsSpace(b))
            continue;
        // Tested before the punctuation rule, so a break after a space is allowed even in front of
        // a closing character.
        if (IsSpace(a) || a == kZeroWidthSpace) {
            out[i] = 1;
            continue;
        }
        // Must precede the ideographic rule, which would otherwise split brackets from their
        // content. In 「あ」い only position 3, after the closing bracket, is marked.
        if (IsClosing(b) || IsOpening(a))
            continue;
        // One ideographic side is enough, so a Latin word next to CJK text may be parted from it.
        if (IsIdeographic(a) || IsIdeographic(b)) {
            out[i] = 1;
            continue;
        }
        // Letters are required on both sides: "well-known" may break at 5, before the k, while
        // "3-4" and a leading "-x" stay whole. The test i >= 2 also guards the read of s[i - 2].
        if ((a == U'-' || a == 0x2010) && i >= 2 && IsLetter(s[i - 2]) && IsLetter(b))
            out[i] = 1;
    }
    // Thai words run together without spaces; the dictionary finds their boundaries.
    for (std::size_t i = 0; i < n;) {
        if (!IsThai(s[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        // A mark from outside the Thai block continues a run but cannot start one. The run holds
        // at least s[i], so the outer loop always advances.
        while (end < n && (IsThai(s[end]) || (IsMark(s[end]) && end > i)))
            ++end;
        MarkThai(s, i, end, out);
        i = end;
    }
    return out;
}

void LineBreaker::MarkThai(std::u32string_view s, std::size_t start, std::size_t end,
                           std::vector<std::uint8_t>& out) {
    // The attempt is made once; after a failure the error is not logged again and later runs are
    // left unmarked.
    if (!thaiTried_) {
        thaiTried_ = true;
        thai_ = th_brk_new(nullptr);
        if (!thai_)
            Log::Error(
                "text: libthai's word dictionary did not load; Thai lines break only at spaces "
                "(install libthai-data)");
    }
    if (!thai_ || end - start < 2)
        return;
    // Each code point becomes one wide character, so libthai's positions count the same units as
    // s.
    const std::wstring word(s.begin() + static_cast<std::ptrdiff_t>(start),
                            s.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<int> positions(word.size() + 1);
    const int count = th_brk_wc_find_breaks(thai_, word.c_str(), positions.data(), positions.size());
    for (int k = 0; k < count; ++k) {
        const std::size_t at = start + static_cast<std::size_t>(positions[static_cast<std::size_t>(k)]);
        // Positions are relative to the run: 3 in a run starting at 5 marks out[8]. The run's own
        // edges are left to the pair rules, and a boundary in front of a vowel sign or tone mark
        // is dropped so that it stays with its consonant.
        if (at > start && at < end && !IsMark(s[at]))
            out[at] = 1;
    }
}

}  // namespace engine
