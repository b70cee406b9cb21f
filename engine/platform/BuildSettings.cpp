/*
 * Hands out the configured values as views over the text their macros expand to, without copying,
 * so each macro must expand to something that outlives the call, such as a string literal. The
 * check below stops the build if one of the six is undefined; an empty value still passes it.
 */
#include "engine/platform/BuildSettings.hpp"

// The build passes every value (engine/platform/BuildSettings.cmake) to this file alone.
#if !defined(WX_SETTING_APPLICATION_ID) || !defined(WX_SETTING_TAPTAP_APPLICATION_ID) || \
    !defined(WX_SETTING_CRASH_REPORT_APP_ID) || !defined(WX_SETTING_AD_APP_ID) ||        \
    !defined(WX_SETTING_AD_REWARDED_UNIT_ID) || !defined(WX_SETTING_VERSION)
#error "Build settings missing: configure with CMake, which defines WX_SETTING_* for this file"
#endif

namespace engine {

std::string_view BuildSettings::applicationId() {
    return WX_SETTING_APPLICATION_ID;
}

std::string_view BuildSettings::tapTapApplicationId() {
    return WX_SETTING_TAPTAP_APPLICATION_ID;
}

std::string_view BuildSettings::crashReportAppId() {
    return WX_SETTING_CRASH_REPORT_APP_ID;
}

std::string_view BuildSettings::adAppId() {
    return WX_SETTING_AD_APP_ID;
}

std::string_view BuildSettings::rewardedAdUnitId() {
    return WX_SETTING_AD_REWARDED_UNIT_ID;
}

std::string_view BuildSettings::version() {
    return WX_SETTING_VERSION;
}

}  // namespace engine
