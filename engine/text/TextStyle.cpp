/*
 * Looks up a language's tag and reading direction, and compares two styles field by field.
 */
#include "engine/text/TextStyle.hpp"

#include <array>

namespace engine {

namespace {

// An entry's position is its language's number in the enum, so the order must match: Arabic is 13
// and finds "ar" at index 13.
constexpr std::array<std::string_view, kTextLanguageCount> kTags = {
    "zh-Hans", "en", "de", "fr", "it", "es", "ru", "tr", "th", "id", "vi", "ja", "ko", "ar", "pt", "zh-Hant",
};

}  // namespace

std::string_view TextLanguageTag(TextLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kTags.size() ? kTags[index] : std::string_view("en");
}

bool IsRightToLeftLanguage(TextLanguage language) {
    return language == TextLanguage::Arabic;
}

bool operator==(const TextStyle& a, const TextStyle& b) {
    // A field left out here would make styles that differ only in it compare equal.
    return a.fontSize == b.fontSize && a.language == b.language && a.color == b.color &&
           a.horizontal == b.horizontal && a.vertical == b.vertical && a.wrap == b.wrap &&
           a.overflow == b.overflow && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.bold == b.bold && a.mirrorRightToLeft == b.mirrorRightToLeft;
}

}  // namespace engine
