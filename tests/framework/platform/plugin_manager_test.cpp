/*
 * Exercises a holder component that owns at most one platform plug-in and forwards calls to it. A
 * test installs a factory, gets the holder from current(), calls init to have the plug-in made,
 * and then compares the calls the plug-in recorded and the lines that were logged. The factory is
 * static and outlasts a test unless cleared, while the holder belongs to the fixture's world and
 * goes with it.
 */
#include "framework/platform/PluginManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace {

using Calls = std::vector<std::string>;

// Records every call it gets, tagged with its serial number, into a list the test owns.
class RecordingPlugin final : public IPlatformSDK {
public:
    // Keeps a reference to the list, and even the destructor writes to it, so the list has to
    // outlive the plug-in.
    RecordingPlugin(Calls& calls, int serial) : calls_(calls), serial_(serial) {}
    ~RecordingPlugin() override { Record("destroyed"); }

    void exit() override { Record("exit"); }
    std::string getUID() override { return "uid"; }
    void OnInit(const std::string& msg) override { Record("OnInit:" + msg); }
    void OnLogin(const std::string& msg) override { Record("OnLogin:" + msg); }
    void OnMessage(const std::string& msg) override { Record("OnMessage:" + msg); }
    void init() override { Record("init"); }
    bool isLogined() override { return true; }
    bool isSupportedSwitchAccount() override { return false; }
    void login() override { Record("login"); }
    void switchAccount() override { Record("switchAccount"); }

private:
    void Record(const std::string& what) { calls_.push_back(std::to_string(serial_) + " " + what); }

    Calls& calls_;
    int serial_;
};

class PluginManagerTest : public ::testing::Test {
protected:
    // The factory may hold the fixture's this pointer; left in place, an init in a later test
    // would run it on a destroyed fixture.
    void TearDown() override { PluginManager::SetPluginFactory(nullptr); }

    // A channel with a plug-in: every init makes a new one.
    void UsePluginChannel() {
        // Serials count from 1 in each test, so the entry "2 init" belongs to the second plug-in
        // made there.
        PluginManager::SetPluginFactory([this] { return std::make_unique<RecordingPlugin>(calls, ++made); });
    }
    int SdkInitLines() const {
        int count = 0;
        for (const std::string& message : log.Messages(engine::LogLevel::Debug))
            count += message == "SDK init";
        return count;
    }

    // Before the world: the holder's plug-ins record into them while the world goes.
    Calls calls;
    int made = 0;
    engine::LogCapture log;
    engine::ManualClock clock;
    engine::World world{clock};
};

TEST_F(PluginManagerTest, OnAChannelWithoutPluginInitDoesNothingAndMessagesAreOnlyLogged) {
    PluginManager& holder = PluginManager::current();
    holder.init();
    // Having no factory and having one that returns an empty pointer must end alike: no plug-in
    // and no init line.
    PluginManager::SetPluginFactory([] { return std::unique_ptr<IPlatformSDK>(); });
    holder.init();
    EXPECT_EQ(holder.getPlatformSDK(), nullptr);
    EXPECT_EQ(SdkInitLines(), 0);

    holder.OnInit("platform ready");
    holder.OnMessage("ignored");
    holder.login();
    holder.switchAccount();
    holder.exit();
    holder.Restart(3);
    // Comparing the whole list also proves that the other five calls wrote no Debug line.
    EXPECT_EQ(log.Messages(engine::LogLevel::Debug), (std::vector<std::string>{"platform ready"}));
}

TEST_F(PluginManagerTest, EachInitOnAPluginChannelStartsAFreshPluginInPlaceOfTheOld) {
    UsePluginChannel();
    PluginManager& holder = PluginManager::current();
    holder.init();
    IPlatformSDK* first = holder.getPlatformSDK();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SdkInitLines(), 1);

    holder.init();
    // The pointer in first dangles by now, so the new one is checked only against null; the
    // serials below tell the two plug-ins apart.
    EXPECT_NE(holder.getPlatformSDK(), nullptr);
    EXPECT_EQ(SdkInitLines(), 2);
    // The old plug-in is destroyed before the new one gets its init, and without an exit call.
    EXPECT_EQ(calls, (Calls{"1 init", "1 destroyed", "2 init"}));
}

TEST_F(PluginManagerTest, InitOnAChannelWithoutPluginStartsTheHeldOneAgain) {
    UsePluginChannel();
    PluginManager& holder = PluginManager::current();
    holder.init();
    PluginManager::SetPluginFactory(nullptr);
    holder.init();
    // The repeated serial shows one plug-in started twice: an init that has no replacement keeps
    // the one already held.
    EXPECT_EQ(calls, (Calls{"1 init", "1 init"}));
    EXPECT_EQ(SdkInitLines(), 2);
}

TEST_F(PluginManagerTest, MessagesAndCallsAreForwardedToTheHeldPluginUnchanged) {
    UsePluginChannel();
    PluginManager& holder = PluginManager::current();
    holder.init();
    calls.clear();
    log.Clear();

    holder.OnInit("ready");
    holder.OnMessage("payload {\"a\":1}");
    holder.login();
    holder.switchAccount();
    holder.exit();
    EXPECT_EQ(calls, (Calls{"1 OnInit:ready", "1 OnMessage:payload {\"a\":1}", "1 login", "1 switchAccount",
                            "1 exit"}));
    // OnInit writes its text; OnMessage writes nothing.
    EXPECT_EQ(log.Messages(engine::LogLevel::Debug), (std::vector<std::string>{"ready"}));
}

TEST_F(PluginManagerTest, ALoginMessageReachesThePluginWholeButOnlyItsLengthIsLogged) {
    UsePluginChannel();
    PluginManager& holder = PluginManager::current();
    holder.init();
    log.Clear();
    const std::string token = "token=abc123secret";
    holder.OnLogin(token);
    EXPECT_EQ(calls.back(), "1 OnLogin:" + token);
    EXPECT_FALSE(log.Contains("abc123secret"));
    // The text has 18 characters, so the expected line is "OnLogin: 18 bytes".
    EXPECT_TRUE(log.Contains("OnLogin: " + std::to_string(token.size()) + " bytes"));

    PluginManager::SetPluginFactory(nullptr);
    log.Clear();
    PluginManager::current().OnLogin(token);  // also with nothing to forward to
    EXPECT_FALSE(log.Contains("abc123secret"));
}

TEST_F(PluginManagerTest, TheHolderLivesOnANamedObjectThatSurvivesSceneLoads) {
    PluginManager& holder = PluginManager::current();
    EXPECT_EQ(&PluginManager::current(), &holder);
    engine::GameObject* object = world.Find("PluginManager");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<PluginManager>(), &holder);
    world.UnloadScene();
    EXPECT_EQ(&PluginManager::current(), &holder);
}

TEST_F(PluginManagerTest, AfterItsObjectIsDestroyedANewHolderWithoutPluginIsMade) {
    UsePluginChannel();
    PluginManager::current().init();
    // The object goes at once, so "1 destroyed" is already recorded on the next line. References
    // to the holder taken earlier are invalid from here, which is why current() is asked again.
    world.DestroyImmediate(*world.Find("PluginManager"));
    EXPECT_EQ(calls.back(), "1 destroyed") << "the holder owns its plug-in";

    PluginManager& fresh = PluginManager::current();
    // The factory is still set, yet the new holder is empty: current() alone does not ask for a
    // plug-in, init does.
    EXPECT_EQ(fresh.getPlatformSDK(), nullptr);
    EXPECT_EQ(fresh.gameObject().name(), "PluginManager");
}

TEST_F(PluginManagerTest, ALaterHolderReplacesTheRecordedOneAndTheEndOfAnyHolderForgetsIt) {
    PluginManager& first = PluginManager::current();
    engine::GameObject& other = world.CreateGameObject("PluginManager");
    PluginManager& second = other.AddComponent<PluginManager>();
    EXPECT_EQ(&PluginManager::current(), &second);

    // The first holder is no longer the recorded one, but its end still clears the record, so the
    // next current() makes a third. The second is still alive then, so the two addresses must
    // differ.
    world.DestroyImmediate(first.gameObject());
    PluginManager& third = PluginManager::current();
    EXPECT_NE(&third, &second);
}

}  // namespace
