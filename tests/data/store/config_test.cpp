/*
 * Checks how configuration text becomes a map of keys and values. Most rules go through one table:
 * a row gives a text and the whole map expected from it, and the parameterised test compares that
 * map with a fresh parse. The tests after the table cover what a single map cannot show: state
 * carried between parses, log messages, a changed separator, files on disk and trimming on its
 * own. Those reading files use a temporary directory per test.
 */
#include "data/store/Config.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <string>

#include "engine/core/Log.hpp"
#include "tests/data/store/TempDir.hpp"

namespace GameLib::Data {
namespace {

using Definitions = std::map<std::string, std::string, std::less<>>;

// Starts from a fresh Config, so a row sees the default separator and no definitions from an
// earlier row.
Definitions Parse(const std::string& text) {
    Config config;
    config.parseText(text);
    return config.data;
}

// The name becomes part of the generated test name, so it must be unique in the table and made of
// letters, digits or underscores.
struct LineCase {
    const char* name;
    const char* text;
    Definitions expected;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfigLineRules : public ::testing::TestWithParam<LineCase> {};

TEST_P(ConfigLineRules, DefineWhatTheLineSays) {
    EXPECT_EQ(Parse(GetParam().text), GetParam().expected);
}

// Rows compare the whole map, so a stray extra definition fails too. The two '#' rows fix the
// order of steps: "#gameProVersion=1" is dropped, but " #key=1" defines "#key", so the comment
// check sees the line before its blanks are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConfigLineRules,
    ::testing::Values(
        LineCase{"BlanksAroundKeyAndValueAreTrimmed", "  cdnPath \t=  local  ", {{"cdnPath", "local"}}},
        LineCase{"TwoEqualsSignsDefineNothing", "a=b=c", {}},
        LineCase{"NoEqualsSignDefinesNothing", "just words", {}},
        LineCase{"OnlyEqualsSignAtTheEndGivesTheEmptyValue", "pbPath=", {{"pbPath", ""}}},
        LineCase{"EqualsSignAtTheStartDefinesTheEmptyKey", "=value", {{"", "value"}}},
        LineCase{"HashAtTheStartIsAComment", "#gameProVersion=1", {}},
        LineCase{"HashAfterABlankIsPartOfTheKey", " #key=1", {{"#key", "1"}}},
        LineCase{"CrLfLineEndsGiveTheSameDefinitions", "a=1\r\nb = 2\r\n", {{"a", "1"}, {"b", "2"}}},
        LineCase{"ALineOfOnlyACarriageReturnDefinesNothing", "a=1\n\r\nb=2", {{"a", "1"}, {"b", "2"}}},
        LineCase{"AKeyGivenTwiceTakesTheLaterValue", "v=1\nv=2\nw=x\nv=3", {{"v", "3"}, {"w", "x"}}},
        LineCase{"EmptyLinesAreSkipped", "\n\na=1\n\n", {{"a", "1"}}},
        LineCase{"UnicodeWhiteSpaceIsTrimmed",
                 "\xE3\x80\x80key\xC2\xA0=\xE2\x80\x83value\xE3\x80\x80",
                 {{"key", "value"}}},
        LineCase{"InnerBlanksStay", "a key = a value", {{"a key", "a value"}}},
        LineCase{"NonWhiteSpaceUnicodeStays", "名字=值", {{"名字", "值"}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Config, ParsingReplacesEarlierDefinitions) {
    Config config;
    config.parseText("old=1");
    config.parseText("new=2");
    EXPECT_EQ(config.data, (Definitions{{"new", "2"}}));
    EXPECT_EQ(config.separatorArray, "=");
}

TEST(Config, EveryPieceIsLoggedCommentsAndEmptyOnesToo) {
    engine::LogCapture log;
    Config config;
    // The text splits at its three line feeds into four pieces, and the third is empty. Two pieces
    // define nothing through being a comment or lacking a separator, yet they are logged as well.
    config.parseText("# comment\na=1\n\nbad line");
    EXPECT_EQ(log.Messages(engine::LogLevel::Debug),
              (std::vector<std::string>{"# comment", "a=1", "", "bad line"}));
}

TEST(Config, EverySeparatorCharacterSplitsALine) {
    Config config;
    config.separator = ":=";
    // With ":=" as a set of characters, "c:=3" is cut twice, into "c", "" and "3", and so defines
    // nothing, like "a=b=c" in the table.
    config.parseText("a:1\nb=2\nc:=3");
    EXPECT_EQ(config.data, (Definitions{{"a", "1"}, {"b", "2"}}));
}

// None differs from an empty value: "pbPath=" in the table does define its key.
TEST(Config, ValueOfAnAbsentKeyIsNone) {
    Config config;
    config.parseText("present=yes");
    EXPECT_EQ(config.valueOf("present"), "yes");
    EXPECT_EQ(config.valueOf("absent"), std::nullopt);
}

TEST(Config, ReadsAFileAndIgnoresAByteOrderMark) {
    StoreTest::TempDir dir;
    // EF BB BF is the UTF-8 byte order mark. Left in place, it would become part of the first key
    // and "cdnPath" would not be found.
    StoreTest::WriteText(dir / "defaultConfig.bytes",
                         "\xEF\xBB\xBF"
                         "cdnPath=local\r\ngameProVersion = 3\r\n");
    Config config;
    config.parseUrl(dir / "defaultConfig.bytes");
    EXPECT_EQ(config.data, (Definitions{{"cdnPath", "local"}, {"gameProVersion", "3"}}));
}

TEST(Config, AFileThatCannotBeReadDefinesNothingAndWarns) {
    StoreTest::TempDir dir;
    Config config;
    // An earlier definition is put in first, so an empty map afterwards proves that the failed
    // read dropped it.
    config.parseText("stale=1");
    engine::LogCapture log;
    config.parseUrl(dir / "missing.bytes");
    EXPECT_TRUE(config.data.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    config.parseUrl(dir.path());  // a directory is no file either
    EXPECT_TRUE(config.data.empty());
}

// E3 80 is the start of a three-byte character such as the ideographic space E3 80 80, and a lone
// 80 is a continuation byte. Neither is white space by itself, so trimming stops there.
TEST(Config, TrimLeavesBrokenUtf8AtTheEndsAlone) {
    EXPECT_EQ(Config::Trim(" \xE3\x80 "), "\xE3\x80");
    EXPECT_EQ(Config::Trim("\x80 x"), "\x80 x");
    EXPECT_EQ(Config::Trim(" \t\r\n\v\f"), "");
}

}  // namespace
}  // namespace GameLib::Data
