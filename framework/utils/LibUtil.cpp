/*
 * Turns text into numbers and flags with a fallback, writes integers as big-endian bytes, and cuts
 * or splits strings. Integer and floating parsing follow the same path: trim white space, check
 * the shape by hand, drop a plus sign, then let std::from_chars convert and report values out of
 * range. The integer and byte writers all end in one bounds-checked store and return the next
 * position, so calls can be chained.
 */
#include "framework/utils/LibUtil.hpp"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace GameLib::Utils {
namespace {

// The range from '\t' to '\r' also takes in line feed, vertical tab and form feed. Unlike
// std::isspace, the test does not depend on the locale.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Drops a leading '+', which std::from_chars does not take; a leading '-' stays for it.
std::string_view DropPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

// The ordinary decimal form: [sign] digits [. digits] [e [sign] digits], with at least one
// digit before the exponent. Keeps "inf", "nan" and hexadecimal forms out.
bool IsDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    // Moves i past a run of digits and returns its length, which may be 0.
    auto skipDigits = [&] {
        const std::size_t first = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        return i - first;
    };
    std::size_t digits = skipDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += skipDigits();
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." does
    // not.
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        // An exponent needs digits of its own: "1e5" passes, "1e" and "1e+" do not.
        if (skipDigits() == 0)
            return false;
    }
    return i == text.size();
}

bool IsInteger(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i]))
            return false;
    return true;
}

template <class T>
T ParseFloating(std::optional<std::string_view> value, T defaultValue) {
    if (!value)
        return defaultValue;
    std::string_view text = Trim(*value);
    if (!IsDecimalNumber(text))
        return defaultValue;
    // This must follow the shape check: dropping the plus of "+-5" first would leave an acceptable
    // "-5".
    text = DropPlus(text);
    T parsed{};
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    // The error code covers values the type cannot hold: "1e999" gives the default, not infinity.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return defaultValue;
    return parsed;
}

// The index is 64 bits wide so that a caller's position plus offset cannot wrap around before it
// is checked.
void WriteByteAt(std::span<std::uint8_t> bytes, std::int64_t index, std::uint8_t value) {
    if (index < 0 || index >= static_cast<std::int64_t>(bytes.size()))
        throw std::out_of_range("LibUtil: write at index " + std::to_string(index) + " past the end of a " +
                                std::to_string(bytes.size()) + "-byte array");
    bytes[static_cast<std::size_t>(index)] = value;
}

std::int32_t WriteBigEndian(std::span<std::uint8_t> bytes, std::int32_t pos, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        // The highest byte goes first: for size 4 the shifts are 24, 16, 8 and 0, so 0x01020304 is
        // written as 01 02 03 04.
        const int shift = 8 * (size - 1 - i);
        WriteByteAt(bytes, static_cast<std::int64_t>(pos) + i,
                    static_cast<std::uint8_t>((value >> shift) & 0xFFu));
    }
    return pos + size;
}

}  // namespace

const std::array<std::string_view, 30> LibUtil::shortStrs = {
    "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
    "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

double LibUtil::ParseDouble(std::optional<std::string_view> value, double defaultValue) {
    return ParseFloating<double>(value, defaultValue);
}

float LibUtil::ParseFloat(std::optional<std::string_view> value, float defaultValue) {
    return ParseFloating<float>(value, defaultValue);
}

std::int32_t LibUtil::ParseInt(std::optional<std::string_view> value, std::int32_t defaultValue) {
    if (!value)
        return defaultValue;
    std::string_view text = Trim(*value);
    if (!IsInteger(text))
        return defaultValue;
    text = DropPlus(text);
    std::int32_t parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // A well-formed number can still be too large: "2147483648" is one above the int32 maximum and
    // gives the default.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return defaultValue;
    return parsed;
}

bool LibUtil::ParseBool(std::optional<std::string_view> value, bool defaultValue) {
    if (!value)
        return defaultValue;
    // The text is neither trimmed nor lowered here, unlike in the number parsers, so " true" and
    // "True" give the default.
    if (*value == "false" || *value == "0")
        return false;
    if (*value == "true" || *value == "1")
        return true;
    return defaultValue;
}

std::int32_t LibUtil::writeLong(std::span<std::uint8_t> bytes, std::int32_t pos, std::int64_t value) {
    return WriteBigEndian(bytes, pos, static_cast<std::uint64_t>(value), 8);
}

std::int32_t LibUtil::writeInt(std::span<std::uint8_t> bytes, std::int32_t pos, std::int32_t value) {
    return WriteBigEndian(bytes, pos, static_cast<std::uint32_t>(value), 4);
}

std::int32_t LibUtil::writeShort(std::span<std::uint8_t> bytes, std::int32_t pos, std::int16_t value) {
    // Going through the unsigned type of the same width keeps the two's complement bits: -2
    // becomes 0xFFFE and is written as FF FE.
    return WriteBigEndian(bytes, pos, static_cast<std::uint16_t>(value), 2);
}

std::int32_t LibUtil::writeBytes(std::span<std::uint8_t> bytes, std::int32_t pos,
                                 std::span<const std::uint8_t> valuesBytes) {
    for (std::size_t i = 0; i < valuesBytes.size(); ++i)
        WriteByteAt(bytes, static_cast<std::int64_t>(pos) + static_cast<std::int64_t>(i), valuesBytes[i]);
    return pos + static_cast<std::int32_t>(valuesBytes.size());
}

std::string LibUtil::changePathExtensions(std::string_view path, std::string_view changeStr) {
    // `changeStr` has to bring its own dot: "a.png" with ".jpg" gives "a.jpg".
    return getPathNoExtensions(path) + std::string(changeStr);
}

std::string LibUtil::getPathNoExtensions(std::string_view path) {
    // The cut falls at the first dot, so "a.tar.gz" becomes "a". Without a dot, find returns npos
    // and substr keeps the whole text.
    return std::string(path.substr(0, path.find('.')));
}

std::vector<std::string> LibUtil::splitString(std::string_view str, std::string_view delimiter) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < str.size(); ++i) {
        // `delimiter` is a set of characters, not one separator string: "a,b;;c" split with ",;"
        // gives "a", "b", "" and "c".
        if (delimiter.find(str[i]) == std::string_view::npos)
            continue;
        pieces.emplace_back(str.substr(begin, i - begin));
        begin = i + 1;
    }
    // The rest is added even when empty, so "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.emplace_back(str.substr(begin));
    return pieces;
}

std::vector<char> LibUtil::intToCharArray(std::int32_t value) {
    // The result holds the sign and digits without a terminating zero: -12 gives three characters.
    const std::string text = std::to_string(value);
    return std::vector<char>(text.begin(), text.end());
}

}  // namespace GameLib::Utils
