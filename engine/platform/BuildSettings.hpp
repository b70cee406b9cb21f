#pragma once

#include <string_view>

namespace engine {

// The build's own identity and the identifiers of the outside services, fixed when the build is
// configured (CMake cache variables WX_APPLICATION_ID, WX_TAPTAP_APPLICATION_ID,
// WX_CRASH_REPORT_APP_ID, WX_AD_APP_ID, WX_AD_REWARDED_UNIT_ID). The defaults are placeholders.
//
// The service identifiers are credentials of a kind: hand them to the service that needs them
// and never write them to the log, a report or a file; where a trace helps, write the length.
class BuildSettings final {
public:
    BuildSettings() = delete;

    // The application's package identifier; start-up compares it with the TapTap build's to
    // choose the distribution channel.
    static std::string_view applicationId();
    static std::string_view tapTapApplicationId();
    static std::string_view crashReportAppId();
    static std::string_view adAppId();
    static std::string_view rewardedAdUnitId();
    // The project's version ("0.1.0"), written into crash reports.
    static std::string_view version();
};

}  // namespace engine
