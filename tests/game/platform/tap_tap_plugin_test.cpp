/*
 * Checks the plugin twice: called directly, where the calls must raise no "loginSuccess" event,
 * and behind PluginManager, where one login must raise one event without data. Both tests read the
 * events from a file-wide list, which the fixture clears before each test and fills through a
 * listener that it adds in SetUp and removes in TearDown.
 */
#include "game/platform/TapTapPlugin.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/platform/PluginManager.hpp"

namespace {

using GameLib::Event::EventCenter;
using GameLib::Event::EventData;

std::vector<bool> g_logins;  // one entry per "loginSuccess": whether it came without data

void OnLoginSuccess(std::string_view, const EventData& data) {
    g_logins.push_back(!data.has_value());
}

class TapTapPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_logins.clear();
        EventCenter::addListener("loginSuccess", OnLoginSuccess);
    }
    void TearDown() override {
        EventCenter::removeListener("loginSuccess", OnLoginSuccess);
        // Drops the factory a test may have set, so that the next test does not inherit it.
        PluginManager::SetPluginFactory(nullptr);
    }

    engine::ManualClock clock;
    engine::World world{clock};
};

TEST_F(TapTapPluginTest, TheChannelAsksNothingOfTheGame) {
    TapTapPlugin plugin;
    plugin.init();
    plugin.OnInit("x");
    plugin.OnLogin("x");
    plugin.OnMessage("x");
    plugin.switchAccount();
    plugin.exit();
    EXPECT_TRUE(plugin.isLogined());
    EXPECT_FALSE(plugin.isSupportedSwitchAccount());
    EXPECT_EQ(plugin.getUID(), "");
    EXPECT_TRUE(g_logins.empty());
}

TEST_F(TapTapPluginTest, ALoginThroughTheHolderSucceedsAtOnceWithoutData) {
    PluginManager::SetPluginFactory([] { return std::make_unique<TapTapPlugin>(); });
    PluginManager& holder = PluginManager::current();
    holder.init();
    ASSERT_NE(dynamic_cast<TapTapPlugin*>(holder.getPlatformSDK()), nullptr);
    holder.login();
    // One entry means one event, and true means that its data was empty.
    EXPECT_EQ(g_logins, (std::vector<bool>{true}));
    EXPECT_TRUE(holder.getPlatformSDK()->isLogined());
}

}  // namespace
