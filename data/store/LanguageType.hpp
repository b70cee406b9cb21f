#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace GameLogic::Data {

// The game's sixteen languages; a value is the column of its texts in the language table, and
// a language key (DataManager::langKey, the save record's langKey) is a value's name.
enum class LanguageType : std::int32_t {
    zh = 0,
    en = 1,
    de = 2,
    fr = 3,
    it = 4,
    es = 5,
    ru = 6,
    tr = 7,
    th = 8,
    id = 9,
    vi = 10,
    ja = 11,
    ko = 12,
    ar = 13,
    pt = 14,
    zhtw = 15,
};

inline constexpr std::array<std::string_view, 16> kLanguageKeys = {
    "zh", "en", "de", "fr", "it", "es", "ru", "tr", "th", "id", "vi", "ja", "ko", "ar", "pt", "zhtw"};

// The value whose name is exactly `key` (case-sensitive), or none.
constexpr std::optional<LanguageType> LanguageTypeFromKey(std::string_view key) {
    for (std::size_t i = 0; i < kLanguageKeys.size(); ++i)
        if (kLanguageKeys[i] == key)
            return static_cast<LanguageType>(i);
    return std::nullopt;
}

// The key of a value; the empty key for a number outside the sixteen.
constexpr std::string_view LanguageKeyOf(LanguageType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kLanguageKeys.size() ? kLanguageKeys[index] : std::string_view{};
}

}  // namespace GameLogic::Data
