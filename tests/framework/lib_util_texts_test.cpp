/*
 * Fixes the exact strings that LibUtil shows for large amounts, durations and file sizes, where
 * truncation, unit choice and sign handling decide the last character. Each group is a table of
 * value and text run through a parameterized suite; the duration table also carries the formatter
 * to call. Plain tests cover the log message for amounts beyond the suffix table, the table itself
 * and the overload that takes a chrono span.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.hpp"
#include "framework/utils/LibUtil.hpp"

namespace GameLib::Utils {
namespace {

struct AmountCase {
    double value;
    const char* text;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << "{"
        << "value: " << ::testing::PrintToString(c.value) << ", "
        << "text: " << ::testing::PrintToString(c.text) << "}";
}

class ShortAmountText : public ::testing::TestWithParam<AmountCase> {};

TEST_P(ShortAmountText, MatchesTheScreenText) {
    EXPECT_EQ(LibUtil::ShowDoubleInShortString(GetParam().value), GetParam().text) << GetParam().value;
}

// Decimals are cut, not rounded: 1239.99 gives 1.23K, and 0.57 gives 0.56 because its double lies
// just below 0.57. From 1 up to 1000 no decimals are shown. Values a hair under a boundary move to
// the next unit, so 999999.5 reads 1.00M, not 999.99K.
INSTANTIATE_TEST_SUITE_P(Amounts, ShortAmountText,
                         ::testing::Values(AmountCase{0, "0"}, AmountCase{0.5, "0.5"},
                                           AmountCase{0.57, "0.56"}, AmountCase{123.9, "123"},
                                           AmountCase{999.99, "999"}, AmountCase{999.9999999, "1.00K"},
                                           AmountCase{1000, "1.00K"}, AmountCase{1239.99, "1.23K"},
                                           AmountCase{12345.67, "12.34K"}, AmountCase{123456, "123.45K"},
                                           AmountCase{999999.5, "1.00M"}, AmountCase{1.5e15, "1.50aa"},
                                           AmountCase{1e90, "1.00zz"}, AmountCase{1e92, "100.00zz"},
                                           AmountCase{1e93, "1.00sss"},
                                           AmountCase{std::numeric_limits<double>::quiet_NaN(), "???"}));

TEST(ShortAmountTextLog, AmountsBeyondTheSuffixTableAreLogged) {
    // The capture has to exist before the calls whose messages it should see. The 1e92 check comes
    // first, since after the 1e93 call the message would already be captured.
    engine::LogCapture log;
    LibUtil::ShowDoubleInShortString(1e92);
    EXPECT_FALSE(log.Contains("超过1e+90的长度短字符无法支持了"));
    LibUtil::ShowDoubleInShortString(1e93);
    EXPECT_TRUE(log.Contains("超过1e+90的长度短字符无法支持了"));
}

// Index i stands for 10 to the power 3 * (i + 1): index 0 is 1e3, index 4 is 1e15 and index 29 is
// 1e90. An amount of 1e93 would need index 30, past the last suffix checked here.
TEST(ShortAmountTextTable, SuffixesAreKMBTThenDoubledLetters) {
    EXPECT_EQ(LibUtil::shortStrs[0], "K");
    EXPECT_EQ(LibUtil::shortStrs[3], "T");
    EXPECT_EQ(LibUtil::shortStrs[4], "aa");
    EXPECT_EQ(LibUtil::shortStrs[5], "bb");
    EXPECT_EQ(LibUtil::shortStrs[29], "zz");
}

// Holding the formatter as a plain function pointer lets one table cover several functions,
// provided each takes only the seconds.
struct TimeCase {
    std::string (*format)(std::int32_t);
    std::int32_t seconds;
    const char* text;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << "{"
        << "seconds: " << ::testing::PrintToString(c.seconds) << ", "
        << "text: " << ::testing::PrintToString(c.text) << "}";
}

class TimeText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeText, MatchesTheScreenText) {
    EXPECT_EQ(GetParam().format(GetParam().seconds), GetParam().text);
}

// These wrappers fix the second argument, which the one-parameter pointer in TimeCase cannot pass.
std::string ShortHMS(std::int32_t t) {
    return LibUtil::showTimeHHMMSS(t, true);
}
std::string LongHMS(std::int32_t t) {
    return LibUtil::showTimeHHMMSS(t, false);
}
// Default arguments are not part of a function's type, so the short call needs a wrapper as well.
std::string PlainHMS(std::int32_t t) {
    return LibUtil::showTimeHHMMSS(t);
}

// ShowTimeMMSS lets minutes run past 59, and -65 splits into -1 and -5, each with its sign.
// showTimeDDHHMMSS shows just the largest nonzero unit, so 86399 is 23H. The short form drops
// leading zero units but keeps those below: 61 is "01M 01S", 3600 is "01H 00M 00S". 90061 is 86400
// + 3600 + 60 + 1, one of each unit.
INSTANTIATE_TEST_SUITE_P(
    Times, TimeText,
    ::testing::Values(
        TimeCase{LibUtil::ShowTimeMMSS, 59, "00:59"}, TimeCase{LibUtil::ShowTimeMMSS, 75, "01:15"},
        TimeCase{LibUtil::ShowTimeMMSS, 1200, "20:00"}, TimeCase{LibUtil::ShowTimeMMSS, 3600, "60:00"},
        TimeCase{LibUtil::ShowTimeMMSS, 6000, "100:00"}, TimeCase{LibUtil::ShowTimeMMSS, -5, "00:-05"},
        TimeCase{LibUtil::ShowTimeMMSS, -65, "-01:-05"}, TimeCase{LibUtil::showTimeDDHHMMSS, 86400, "01D"},
        TimeCase{LibUtil::showTimeDDHHMMSS, 86399, "23H"}, TimeCase{LibUtil::showTimeDDHHMMSS, 3599, "59M"},
        TimeCase{LibUtil::showTimeDDHHMMSS, 59, "59S"}, TimeCase{LibUtil::showTimeDDHHMMSS, 0, "00S"},
        TimeCase{ShortHMS, 59, "59S"}, TimeCase{ShortHMS, 61, "01M 01S"},
        TimeCase{ShortHMS, 3600, "01H 00M 00S"}, TimeCase{LongHMS, 61, "00H 01M 01S"},
        TimeCase{PlainHMS, 3661, "01:01:01"}, TimeCase{PlainHMS, 360000, "100:00:00"},
        TimeCase{LibUtil::showTimeHHMM, 3660, "01:01"},
        TimeCase{LibUtil::showTimeDDHHMMSSLong, 90061, "01:01:01:01"}));

TEST(TimeSpanText, ShowsTheSpansComponentsWithoutWholeDaysAndKeepsTheirSign) {
    using namespace std::chrono;
    // 26 hours show as 02 because the whole day is dropped, whereas the overload taking seconds
    // keeps counting hours and shows 360000 as 100:00:00.
    EXPECT_EQ(LibUtil::showTimeHHMMSS(duration_cast<microseconds>(hours(26) + minutes(3) + seconds(4))),
              "02:03:04");
    EXPECT_EQ(LibUtil::showTimeHHMMSS(duration_cast<microseconds>(-(hours(2) + minutes(3) + seconds(4)))),
              "-02:-03:-04");
    // One microsecond short of a second still shows zero: fractions are cut.
    EXPECT_EQ(LibUtil::showTimeHHMMSS(microseconds(999'999)), "00:00:00");
}

struct SizeCase {
    std::int64_t size;
    const char* text;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << "{"
        << "size: " << ::testing::PrintToString(c.size) << ", "
        << "text: " << ::testing::PrintToString(c.text) << "}";
}

class FileSizeText : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FileSizeText, HasOneDecimalAndTheLargestFittingUnit) {
    EXPECT_EQ(LibUtil::FormatFileSize(GetParam().size), GetParam().text);
}

// The unit is settled before rounding: 1048575 is still below 1 MB, so it is shown in KB, where
// 1023.999 rounds to 1024.0. GB is the last unit, so larger sizes just grow in number, as 5 * 1024
// = 5120 shows.
INSTANTIATE_TEST_SUITE_P(Sizes, FileSizeText,
                         ::testing::Values(SizeCase{0, "0.0 B"}, SizeCase{500, "500.0 B"},
                                           SizeCase{1023, "1023.0 B"}, SizeCase{1536, "1.5 KB"},
                                           SizeCase{1280, "1.3 KB"},  // 1.25: a half rounds away from zero
                                           SizeCase{1048576, "1.0 MB"}, SizeCase{1048575, "1024.0 KB"},
                                           SizeCase{5LL * 1024 * 1024 * 1024 * 1024, "5120.0 GB"}));

}  // namespace
}  // namespace GameLib::Utils
