# Identifiers of the outside services and of the build itself. They are settings of the build,
# never written in code or logs: the defaults are placeholders, a release build passes its own
# (-DWX_APPLICATION_ID=... and so on). Only BuildSettings.cpp sees the values, so changing one
# recompiles one file.
set(WX_APPLICATION_ID "org.example.wuxingtd" CACHE STRING "The application's package identifier")
set(WX_TAPTAP_APPLICATION_ID "org.example.wuxingtd.taptap" CACHE STRING
    "The TapTap build's package identifier; a build whose WX_APPLICATION_ID equals it is the TapTap channel")
set(WX_CRASH_REPORT_APP_ID "crash-report-app-id-placeholder" CACHE STRING
    "The crash-report service's application identifier")
set(WX_AD_APP_ID "ad-app-id-placeholder" CACHE STRING "The rewarded-ad service's application identifier")
set(WX_AD_REWARDED_UNIT_ID "rewarded-unit-id-placeholder" CACHE STRING "The rewarded ad unit's identifier")

# The values become C string literals: refuse anything that would need escaping rather than
# compile a broken or surprising literal.
foreach(setting WX_APPLICATION_ID WX_TAPTAP_APPLICATION_ID WX_CRASH_REPORT_APP_ID WX_AD_APP_ID
                WX_AD_REWARDED_UNIT_ID)
  if(NOT "${${setting}}" MATCHES "^[A-Za-z0-9._:/~-]+$")
    message(FATAL_ERROR "${setting} must be non-empty and use only letters, digits and . _ : / ~ -")
  endif()
endforeach()

set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/platform/BuildSettings.cpp PROPERTIES
  COMPILE_DEFINITIONS "WX_SETTING_APPLICATION_ID=\"${WX_APPLICATION_ID}\";WX_SETTING_TAPTAP_APPLICATION_ID=\"${WX_TAPTAP_APPLICATION_ID}\";WX_SETTING_CRASH_REPORT_APP_ID=\"${WX_CRASH_REPORT_APP_ID}\";WX_SETTING_AD_APP_ID=\"${WX_AD_APP_ID}\";WX_SETTING_AD_REWARDED_UNIT_ID=\"${WX_AD_REWARDED_UNIT_ID}\";WX_SETTING_VERSION=\"${PROJECT_VERSION}\"")
