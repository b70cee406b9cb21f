#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "screens/TextFormat.hpp"

namespace {

struct FormatCase {
    const char* format;
    const char* expected;
};

// Two arguments, "A" and "B", for every case.
class TextFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TextFormatTest, FillsThePlacesAndKeepsEverythingElseWithoutThrowing) {
    std::string shown;
    ASSERT_NO_THROW(shown = TextFormat::Format(GetParam().format, {"A", "B"}));
    EXPECT_EQ(shown, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormatTest,
    ::testing::Values(FormatCase{"{0} and {1}", "A and B"}, FormatCase{"{1}{0}{1}", "BAB"},
                      FormatCase{"no places", "no places"}, FormatCase{"", ""},
                      // A translation that names an argument the caller does not give.
                      FormatCase{"{0} {2}", "A {2}"},
                      // Stray braces: unclosed, unopened, empty, not a number, at the very end.
                      FormatCase{"50% {0", "50% {0"}, FormatCase{"}{0}}", "}A}"}, FormatCase{"{}", "{}"},
                      FormatCase{"{x}{ 0}{0 }", "{x}{ 0}{0 }"}, FormatCase{"end{", "end{"},
                      FormatCase{"{", "{"}, FormatCase{"}", "}"},
                      // Doubled braces are one brace, also around a place.
                      FormatCase{"{{0}} is {0}", "{0} is A"}, FormatCase{"{{{0}}}", "{A}"},
                      // An index with many digits is no argument and overflows nothing.
                      FormatCase{"{99999999999999999999999}", "{99999999999999999999999}"},
                      FormatCase{"{01}", "B"},
                      // Other scripts pass through byte for byte.
                      FormatCase{"当前时辰五行属{0}，阳 {1}%", "当前时辰五行属A，阳 B%"}));

}  // namespace

TEST(TextFormatValues, AListOfValuesFillsItsPlacesAndLeavesTheRestAsWritten) {
    const std::vector<std::string> values{"10", "4"};
    struct Case {
        const char* format;
        const char* expected;
    };
    for (const Case& c : {Case{"{0}% and {1}", "10% and 4"}, Case{"{2} stays", "{2} stays"},
                          Case{"a stray { brace", "a stray { brace"}, Case{"}{0}{", "}10{"}}) {
        EXPECT_EQ(TextFormat::Format(c.format, std::span<const std::string>(values)), c.expected) << c.format;
    }
}
