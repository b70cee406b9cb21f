// Dates, the clock and the system language of LibUtil.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.hpp"
#include "framework/utils/LibUtil.hpp"
#include "framework/utils/LocalEnvironment.hpp"

namespace GameLib::Utils {
namespace {

using std::chrono::microseconds;

// 1970-01-01 00:00 UTC as a local date-time, with the offset the zone has on that day.
LocalDateTime LocalEpoch() {
    // The argument 0 asks for the offset at the epoch itself, not the present one. A zone then 8
    // hours ahead gives 1970-01-01 08:00.
    const std::int64_t offset = LocalEnvironment::Current().UtcOffsetSeconds(0);
    return LocalDateTime(microseconds(offset * 1'000'000));
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::int64_t LibUtil::GetTimeStamp() {
    // True UTC seconds: a local-time stamp would move every cooldown by an hour whenever the
    // zone's daylight-saving offset changes.
    const auto since =
        std::chrono::duration_cast<microseconds>(LocalEnvironment::Current().Now().time_since_epoch());
    const std::int64_t us = since.count();
    // Division truncates towards zero, so -1,500,000 microseconds first give -1 and -500,000; the
    // correction below turns them into -2 and 500,000.
    std::int64_t seconds = us / 1'000'000;
    std::int64_t rest = us % 1'000'000;
    if (rest < 0) {  // floor, so that the rest is the fraction above `seconds`
        seconds -= 1;
        rest += 1'000'000;
    }
    // An exact half moves up only from an odd second: 2.5 stays 2 and 3.5 becomes 4. Comparing
    // with != 0 also catches negative odd seconds, whose remainder is -1.
    if (rest > 500'000 || (rest == 500'000 && seconds % 2 != 0))
        ++seconds;
    return seconds;
}

double LibUtil::ConvertDateTimeInt(LocalDateTime time) {
    // Measures from the same LocalEpoch that ConvertIntDateTime adds, so the two undo each other
    // up to the precision of a double.
    return static_cast<double>((time - LocalEpoch()).count()) / 1'000'000.0;
}

LocalDateTime LibUtil::ConvertIntDateTime(double d) {
    const double us = d * 1'000'000.0;
    // Beyond about 292,000 years either way the microseconds no longer fit.
    if (!std::isfinite(us) || std::fabs(us) > 9.2e18)
        throw std::out_of_range("ConvertIntDateTime: the seconds lie outside the representable dates");
    // The limit of 9.2e18 lies a little below the int64 maximum of about 9.22e18, which leaves
    // room for adding the zone's offset after the rounding.
    return LocalEpoch() + microseconds(std::llround(us));
}

LocalDateTime LibUtil::LocalNow() {
    const LocalEnvironment& environment = LocalEnvironment::Current();
    const auto utc = std::chrono::duration_cast<microseconds>(environment.Now().time_since_epoch());
    // Floor, not truncation, finds the second that contains the moment: half a second before 1970
    // gives -1, where truncation would give 0.
    const std::int64_t utcSeconds = std::chrono::floor<std::chrono::seconds>(utc).count();
    // This uses the offset in force now, daylight saving included, unlike LocalEpoch, which uses
    // that of 1970.
    return LocalDateTime(utc + microseconds(environment.UtcOffsetSeconds(utcSeconds) * 1'000'000));
}

int LibUtil::GetHour() {
    const LocalDateTime now = LocalNow();
    // Subtracting the start of the local day leaves a span from 0 to just under 24 hours, even for
    // dates before 1970.
    const auto timeOfDay = now - std::chrono::floor<std::chrono::days>(now);
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(timeOfDay).count());
}

std::string LibUtil::SystemLanguageName(std::string_view localeName) {
    const std::string locale = Lower(localeName);
    // Cuts at the first separator, so "pt_br.utf-8" gives "pt"; a name without one is kept whole.
    const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "zh") {
        const std::string rest = locale.substr(language.size());
        // Only the start of the rest is compared, so a trailing encoding does no harm. A script
        // tag decides before a region behind it: "zh_hans_hk" is simplified.
        for (const char* traditional : {"_tw", "_hk", "_mo", "-hant", "_hant"})
            if (rest.starts_with(traditional))
                return "ChineseTraditional";
        for (const char* simplified : {"_cn", "_sg", "-hans", "_hans"})
            if (rest.starts_with(simplified))
                return "ChineseSimplified";
        return "Chinese";
    }
    static const std::pair<const char*, const char*> names[] = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},     {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},  {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},    {"el", "Greek"},
        {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"}, {"id", "Indonesian"},
        {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},    {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"}, {"no", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},
        {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},
        {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},
        {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"hi", "Hindi"}};
    // The whole code must match, not a prefix, so "fil" is not taken for "fi" and ends as
    // "Unknown".
    for (const auto& [code, name] : names)
        if (language == code)
            return name;
    return "Unknown";
}

std::string LibUtil::getSystemLanguage() {
    // The name may be any in the table, but the "Chinese" prefix alone decides the returned code,
    // so new Chinese variants must keep it.
    const std::string name = SystemLanguageName(LocalEnvironment::Current().LocaleName());
    engine::Log::Debug("系统语言：" + name);
    return name.starts_with("Chinese") ? "zh" : "en";
}

}  // namespace GameLib::Utils
