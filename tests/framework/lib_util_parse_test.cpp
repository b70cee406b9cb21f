/*
 * Pins down how LibUtil turns text into booleans, integers and floating-point numbers, and how its
 * byte writers, path helpers, splitter and digit conversion treat odd input. The table-driven part
 * pairs a struct of input and expected result with a parameterized suite that reads one row
 * through GetParam. The other helpers get plain tests. In the writer tests several calls share one
 * buffer, so each check depends on the writes before it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/utils/LibUtil.hpp"

namespace GameLib::Utils {
namespace {

using Text = std::optional<std::string_view>;

// Rows pick the default so that a parsed value and a fallback can be told apart: "true" runs with
// default false, so a result of true can only come from the text.
struct BoolCase {
    Text text;
    bool defaultValue;
    bool expected;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const BoolCase& c, std::ostream* os) {
    *os << "{"
        << "text: " << ::testing::PrintToString(c.text) << ", "
        << "defaultValue: " << ::testing::PrintToString(c.defaultValue) << ", "
        << "expected: " << ::testing::PrintToString(c.expected) << "}";
}

class ParseBoolCases : public ::testing::TestWithParam<BoolCase> {};

TEST_P(ParseBoolCases, TakesOnlyTheExactSpellings) {
    const BoolCase c = GetParam();
    // An absent text has no characters to print, so the message substitutes a marker instead of
    // dereferencing an empty optional.
    EXPECT_EQ(LibUtil::ParseBool(c.text, c.defaultValue), c.expected) << c.text.value_or("<absent>");
}

// Case is not folded and blanks are not trimmed: "TRUE" and " 1" both fall back to false, although
// ParseInt accepts " 42\t".
INSTANTIATE_TEST_SUITE_P(Texts, ParseBoolCases,
                         ::testing::Values(BoolCase{"true", false, true}, BoolCase{"1", false, true},
                                           BoolCase{"false", true, false}, BoolCase{"0", true, false},
                                           BoolCase{"TRUE", false, false}, BoolCase{"True", false, false},
                                           BoolCase{"yes", true, true}, BoolCase{" 1", false, false},
                                           BoolCase{std::nullopt, true, true}));

// No row that parses successfully yields 7, so a result of 7 means that the text was refused.
struct IntCase {
    Text text;
    std::int32_t expected;  // with the default 7
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const IntCase& c, std::ostream* os) {
    *os << "{"
        << "text: " << ::testing::PrintToString(c.text) << ", "
        << "expected: " << ::testing::PrintToString(c.expected) << "}";
}

class ParseIntCases : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseIntCases, ReadsOrdinaryIntegersElseGivesTheDefault) {
    EXPECT_EQ(LibUtil::ParseInt(GetParam().text, 7), GetParam().expected)
        << GetParam().text.value_or("<absent>");
}

// A refused text is refused as a whole: "12.5" gives 7 and not its leading 12, and "4 2" gives 7
// and not 4. 2147483648 is one above the 32-bit maximum and gives the default too, neither wrapped
// nor clamped.
INSTANTIATE_TEST_SUITE_P(Texts, ParseIntCases,
                         ::testing::Values(IntCase{"42", 42}, IntCase{" 42\t", 42}, IntCase{"+5", 5},
                                           IntCase{"-0", 0},
                                           IntCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                                           IntCase{"2147483647", std::numeric_limits<std::int32_t>::max()},
                                           IntCase{"2147483648", 7}, IntCase{"12.5", 7}, IntCase{"1e3", 7},
                                           IntCase{"0x10", 7}, IntCase{"", 7}, IntCase{"-", 7},
                                           IntCase{"4 2", 7}, IntCase{std::nullopt, 7}));

// One row serves both the float and the double parser, so the expected value is kept in the wider
// type.
struct FloatCase {
    Text text;
    double expected;  // with the default 2.5
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << "{"
        << "text: " << ::testing::PrintToString(c.text) << ", "
        << "expected: " << ::testing::PrintToString(c.expected) << "}";
}

class ParseFloatCases : public ::testing::TestWithParam<FloatCase> {};

TEST_P(ParseFloatCases, ReadsTheOrdinaryDecimalFormElseGivesTheDefault) {
    const FloatCase c = GetParam();
    // The comparison is exact, so the expected value must be narrowed first: 0.1 as a float and
    // 0.1 as a double are different numbers, and the "1E-1" row would fail without the cast.
    EXPECT_EQ(LibUtil::ParseFloat(c.text, 2.5f), static_cast<float>(c.expected))
        << c.text.value_or("<absent>");
    EXPECT_EQ(LibUtil::ParseDouble(c.text, 2.5), c.expected) << c.text.value_or("<absent>");
}

// Digits may be missing on one side of the point (".5", "5."), but an exponent needs digits both
// before and after its letter, so "e5" and "1e" fall back. "inf", "nan" and the hexadecimal form
// are refused too, although strtod would take them.
INSTANTIATE_TEST_SUITE_P(Texts, ParseFloatCases,
                         ::testing::Values(FloatCase{"1.5e2", 150.0}, FloatCase{" -0.25 ", -0.25},
                                           FloatCase{"+3", 3.0}, FloatCase{".5", 0.5}, FloatCase{"5.", 5.0},
                                           FloatCase{"1E-1", 0.1}, FloatCase{std::nullopt, 2.5},
                                           FloatCase{"inf", 2.5}, FloatCase{"nan", 2.5},
                                           FloatCase{"1,5", 2.5}, FloatCase{"0x1p3", 2.5},
                                           FloatCase{"e5", 2.5}, FloatCase{"1e", 2.5}, FloatCase{"", 2.5}));

TEST(ParseFloat, AValueOutsideTheTypesRangeGivesTheDefault) {
    // The largest float is about 3.4e38, so 1e39 does not fit and gives the default instead of
    // infinity. A double reaches about 1.8e308, so it holds 1e39 but not 1e309.
    EXPECT_EQ(LibUtil::ParseFloat("1e39", 3.0f), 3.0f);
    EXPECT_EQ(LibUtil::ParseDouble("1e39", 3.0), 1e39);
    EXPECT_EQ(LibUtil::ParseDouble("1e309", 3.0), 3.0);
}

TEST(BigEndianWriters, WriteMostSignificantByteFirstAndReturnTheNextPosition) {
    // The filler 0xAA makes a skipped byte visible; with zeros, the leading 0x00 bytes expected
    // from writeInt would match even if never written.
    std::vector<std::uint8_t> bytes(16, 0xAA);
    EXPECT_EQ(LibUtil::writeLong(bytes, 0, 0x6A736F6E6A736F6ELL), 8);  // the frame magic "jsonjson"
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "jsonjson");
    // Each returned position is the offset of the next write: 0, 8, 12, 14, 16. 300 is 1 * 256 +
    // 44, hence the bytes 00 00 01 2C.
    EXPECT_EQ(LibUtil::writeInt(bytes, 8, 300), 12);
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 8, bytes.begin() + 12)),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x01, 0x2C}));
    // In 16-bit two's complement -2 is 0xFFFE, so the high byte FF comes first.
    EXPECT_EQ(LibUtil::writeShort(bytes, 12, -2), 14);
    EXPECT_EQ(bytes[12], 0xFF);
    EXPECT_EQ(bytes[13], 0xFE);
    const std::array<std::uint8_t, 2> tail{1, 2};
    EXPECT_EQ(LibUtil::writeBytes(bytes, 14, tail), 16);
    EXPECT_EQ(bytes[15], 2);
    EXPECT_EQ(LibUtil::writeInt(bytes, 0, -1), 4);
    EXPECT_EQ(bytes[0], 0xFF);
}

TEST(BigEndianWriters, AWritePastTheEndThrowsAfterTheBytesThatFit) {
    std::vector<std::uint8_t> bytes(4, 0);
    // From index 2 of a 4-byte buffer only 01 and 02 fit; the third byte throws. A failed write is
    // not rolled back, so a caller that catches the exception holds a partly changed buffer.
    EXPECT_THROW(LibUtil::writeInt(bytes, 2, 0x01020304), std::out_of_range);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 1, 2}));
    EXPECT_THROW(LibUtil::writeShort(bytes, -1, 1), std::out_of_range);
    const std::array<std::uint8_t, 3> three{7, 8, 9};
    // The array writer behaves alike: 7 and 8 land at indices 2 and 3, then 9 has no place.
    EXPECT_THROW(LibUtil::writeBytes(bytes, 2, three), std::out_of_range);
    EXPECT_EQ(bytes[3], 8);
}

TEST(PathTexts, ExtensionsAreCutAtTheFirstDot) {
    // Everything from the first dot is replaced, so ".c.d" goes as a whole. The new extension
    // brings its own dot, and a path without one simply gets it appended.
    EXPECT_EQ(LibUtil::changePathExtensions("a/b.c.d", ".e"), "a/b.e");
    EXPECT_EQ(LibUtil::changePathExtensions("a/b", ".e"), "a/b.e");
    EXPECT_EQ(LibUtil::getPathNoExtensions("assets/x.prefab.bytes"), "assets/x");
    EXPECT_EQ(LibUtil::getPathNoExtensions("noext"), "noext");
}

TEST(SplitString, SplitsAtEveryDelimiterCharacterAndKeepsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    // The second argument is a set of single characters, not one separator string. A text with n
    // delimiters yields n + 1 pieces, which is why "," gives two empty pieces and an empty text
    // gives one.
    EXPECT_EQ(LibUtil::splitString("a,b;;c", ",;"), (Pieces{"a", "b", "", "c"}));
    EXPECT_EQ(LibUtil::splitString(",", ","), (Pieces{"", ""}));
    EXPECT_EQ(LibUtil::splitString("", ","), (Pieces{""}));
    // With no delimiter characters nothing can split, so the text comes back as one piece.
    EXPECT_EQ(LibUtil::splitString("abc", ""), (Pieces{"abc"}));
}

TEST(IntToCharArray, GivesTheDecimalCharacters) {
    // The sign takes an element of its own, and zero still yields one digit, not an empty vector.
    EXPECT_EQ(LibUtil::intToCharArray(-120), (std::vector<char>{'-', '1', '2', '0'}));
    EXPECT_EQ(LibUtil::intToCharArray(0), (std::vector<char>{'0'}));
}

}  // namespace
}  // namespace GameLib::Utils
