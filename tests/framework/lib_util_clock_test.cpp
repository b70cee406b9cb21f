/*
 * Checks LibUtil's time stamp, date conversions, local hour and system language against a
 * controlled environment. The fixture installs a FakeEnvironment through
 * LocalEnvironment::Override, and the tests set its time, UTC offset and locale before calling
 * LibUtil. The override is global, so it is taken back after each test. The last test runs without
 * one and compares against the real system clock.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Log.hpp"
#include "framework/utils/LibUtil.hpp"
#include "framework/utils/LocalEnvironment.hpp"

namespace GameLib::Utils {
namespace {

using namespace std::chrono;

// 2024-07-01 12:00:00 UTC.
constexpr std::int64_t kJuly2024 = 1719835200;

// A zone one hour east of UTC in winter and two in summer (from April to October, roughly).
std::int64_t CentralEuropeanOffset(std::int64_t utcSeconds) {
    // floor rounds towards the past, so an instant before 1970 also falls on its proper day.
    const auto date = year_month_day{floor<days>(sys_seconds(seconds(utcSeconds)))};
    const unsigned month = static_cast<unsigned>(date.month());
    return (month >= 4 && month <= 10) ? 7200 : 3600;
}

// Stands in for the system's clock, zone and locale. Left unchanged it reports the epoch, an
// offset of zero and a US English locale.
class FakeEnvironment final : public LocalEnvironment {
public:
    system_clock::time_point now{};
    // Receives the UTC instant, so a test can make the offset depend on the date, as daylight
    // saving does.
    std::function<std::int64_t(std::int64_t)> offset = [](std::int64_t) { return 0; };
    std::string locale = "en_US.UTF-8";

    system_clock::time_point Now() const override { return now; }
    std::int64_t UtcOffsetSeconds(std::int64_t utcSeconds) const override { return offset(utcSeconds); }
    std::string LocaleName() const override { return locale; }
};

// Installs its environment by address, so the override must be removed before the fixture, which
// owns that environment, is destroyed.
class LibUtilClockTest : public ::testing::Test {
protected:
    void SetUp() override { LocalEnvironment::Override(&environment); }
    void TearDown() override { LocalEnvironment::Override(nullptr); }
    void SetNow(std::int64_t unixSeconds, std::int64_t extraMicroseconds = 0) {
        // The tick length of system_clock differs between platforms, so the sum is cast explicitly
        // to the clock's own duration.
        environment.now = system_clock::time_point(
            duration_cast<system_clock::duration>(seconds(unixSeconds) + microseconds(extraMicroseconds)));
    }

    FakeEnvironment environment;
};

// Taking local time and subtracting January's offset would go wrong in July: plus 7200 and minus
// 3600 leaves the stamp an hour too high.
TEST_F(LibUtilClockTest, TimeStampIsUnixTimeWhateverTheZoneAndItsDaylightSaving) {
    environment.offset = CentralEuropeanOffset;  // summer: two hours, not the one of January
    SetNow(kJuly2024);
    EXPECT_EQ(LibUtil::GetTimeStamp(), kJuly2024);
    environment.offset = [](std::int64_t) { return -5 * 3600; };
    EXPECT_EQ(LibUtil::GetTimeStamp(), kJuly2024);
}

// kJuly2024 is an even number, so half a second past it rounds down to it, while half a second
// past the next, odd second rounds up to kJuly2024 + 2.
TEST_F(LibUtilClockTest, TimeStampRoundsToTheNearestSecondWithHalvesToEven) {
    SetNow(kJuly2024, 400'000);
    EXPECT_EQ(LibUtil::GetTimeStamp(), kJuly2024);
    SetNow(kJuly2024, 600'000);
    EXPECT_EQ(LibUtil::GetTimeStamp(), kJuly2024 + 1);
    SetNow(kJuly2024, 500'000);  // even: stays
    EXPECT_EQ(LibUtil::GetTimeStamp(), kJuly2024);
    SetNow(kJuly2024 + 1, 500'000);  // odd: up to the even neighbour
    EXPECT_EQ(LibUtil::GetTimeStamp(), kJuly2024 + 2);
}

// The two conversions are inverses that share one origin, the epoch in local time, here 01:00.
// Local midnight of that day lies an hour before it and so converts to -3600. The half second in
// 86400.5 is exact in binary, which allows an exact comparison.
TEST_F(LibUtilClockTest, DateConversionsCountFromTheEpochAtTheZonesJanuaryOffset) {
    environment.offset = CentralEuropeanOffset;
    const LocalDateTime epochLocal = LibUtil::ConvertIntDateTime(0);
    EXPECT_EQ(epochLocal.time_since_epoch(), hours(1));  // 1970-01-01 01:00 local
    const LocalDateTime nextDay = LibUtil::ConvertIntDateTime(86400.5);
    EXPECT_EQ(nextDay - epochLocal, microseconds(86'400'500'000));
    EXPECT_DOUBLE_EQ(LibUtil::ConvertDateTimeInt(nextDay), 86400.5);
    EXPECT_DOUBLE_EQ(LibUtil::ConvertDateTimeInt(local_days{1970y / January / 1}), -3600.0);
}

// Unlike the date conversions, the hour uses the offset in force now: 23:30 plus two hours passes
// midnight and gives 1.
TEST_F(LibUtilClockTest, HourIsTheLocalHourNow) {
    environment.offset = CentralEuropeanOffset;
    SetNow(kJuly2024 + 11 * 3600 + 1800);  // 23:30 UTC, 01:30 in the summer zone
    EXPECT_EQ(LibUtil::GetHour(), 1);
    environment.offset = [](std::int64_t) { return 0; };
    EXPECT_EQ(LibUtil::GetHour(), 23);
}

// One locale string, the language name expected in the log, and the key expected as the result.
struct LanguageCase {
    const char* locale;
    const char* name;
    const char* key;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses WithParamInterface because the fixture already derives from ::testing::Test; TestWithParam
// would bring in a second copy of that base.
class SystemLanguageCases : public LibUtilClockTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SystemLanguageCases, AnyChineseGivesZhAndEveryOtherLanguageEn) {
    environment.locale = GetParam().locale;
    // Must exist before the call below, since it has to be in place when the language is logged.
    engine::LogCapture log;
    EXPECT_EQ(LibUtil::getSystemLanguage(), GetParam().key);
    EXPECT_TRUE(log.Contains(std::string("系统语言：") + GetParam().name)) << GetParam().locale;
}

// The strings vary in form as well as in language: with an encoding, with an @ modifier, with a
// region only, or as a bare language code.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageCases,
    ::testing::Values(LanguageCase{"zh_TW.UTF-8", "ChineseTraditional", "zh"},
                      LanguageCase{"zh_HK", "ChineseTraditional", "zh"},
                      LanguageCase{"zh_CN.UTF-8", "ChineseSimplified", "zh"},
                      LanguageCase{"zh", "Chinese", "zh"}, LanguageCase{"ja_JP.UTF-8", "Japanese", "en"},
                      LanguageCase{"de_DE@euro", "German", "en"}, LanguageCase{"en_GB", "English", "en"},
                      LanguageCase{"C", "Unknown", "en"}, LanguageCase{"", "Unknown", "en"}));

// Two readings of the real clock bracket the stamp. They are cut down to whole seconds while the
// stamp is rounded, so at 10.6 s the reading is 10 and the stamp 11; hence the extra second in the
// upper bound.
TEST(SystemEnvironment, IsInForceWithoutAnOverride) {
    LocalEnvironment::Override(nullptr);
    EXPECT_NE(dynamic_cast<const SystemEnvironment*>(&LocalEnvironment::Current()), nullptr);
    const auto before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t stamp = LibUtil::GetTimeStamp();
    const auto after = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after + 1);
}

}  // namespace
}  // namespace GameLib::Utils
