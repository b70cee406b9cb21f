/*
 * Checks the process-wide answers of Application: its platform, its identifier with and without an
 * override, and what a quit request does. The overrides are static, so the fixture puts them back
 * after each test to keep one from leaking into the next.
 */
#include "engine/platform/Application.hpp"

#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/platform/BuildSettings.hpp"

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override {
        Application::OverrideIdentifier("");
        Application::SetQuitHandler(nullptr);
    }
};

TEST_F(ApplicationTest, TheDesktopBuildPlaysByThePhonePlatformsRules) {
    EXPECT_EQ(Application::platformName(), "Android");
    EXPECT_TRUE(Application::isAndroid());
}

TEST_F(ApplicationTest, TheIdentifierIsTheBuildsUntilOverriddenAndComesBackWhenTheOverrideIsCleared) {
    EXPECT_EQ(Application::identifier(), BuildSettings::applicationId());
    Application::OverrideIdentifier(std::string(BuildSettings::tapTapApplicationId()));
    EXPECT_EQ(Application::identifier(), BuildSettings::tapTapApplicationId());
    Application::OverrideIdentifier("");
    EXPECT_EQ(Application::identifier(), BuildSettings::applicationId());
}

TEST_F(ApplicationTest, QuitGoesToTheInstalledHandlerAndIsAWarningWithoutOne) {
    LogCapture log;
    Application::Quit();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    int quits = 0;
    // The handler captures a local by reference, so it must be gone once the test returns;
    // TearDown removes it.
    Application::SetQuitHandler([&] { ++quits; });
    Application::Quit();
    EXPECT_EQ(quits, 1);
    // Still the one warning from before: a quit that finds a handler adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
