#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Directories.hpp"
#include "framework/assets/AssetBundleConst.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetBundleUpdate.hpp"
#include "framework/assets/WebClientPro.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/events/GameEventConst.hpp"
#include "framework/thread/LoomQueue.hpp"
#include "tests/framework/assets/ContentFixture.hpp"

namespace wx_test {

// The content update against a content tree in a folder of its own, with the device's
// persistent-data directory in another. Time-outs and back-off are short here, yet generous
// enough for the sanitizer build; frames are stepped by hand while real transfers run.
class UpdateTest : public ::testing::Test {
protected:
    using Update = GameLib::Assets::AssetBundleUpdate;

    void SetUp() override {
        engine::Directories::Configure(data.path(), {});
        LoomQueue::Instance().Clear();
        GameLib::Assets::AssetBundleLoader::Clear();
        Update::reset();
        Update::switchWebClient = false;
        Update::settings = GameLib::Assets::UpdateSettings{};
        Update::settings.listTimeout = std::chrono::milliseconds(1500);
        Update::settings.bundleConnectTimeout = std::chrono::milliseconds(1500);
        Update::settings.bundleStallTimeout = std::chrono::milliseconds(1000);
        Update::settings.bundleTimeout = std::chrono::milliseconds(1500);
        Update::settings.retryDelay = 0.05f;
        Update::settings.retryMaxDelay = 0.2f;
        GameLib::Assets::AssetBundleConst::cdnPath = server.path();
        GameLib::Event::EventCenter::addListener(GameLib::Event::GameEventConst::GAME_LOAD_RES_START, *this,
                                                 &UpdateTest::OnEvent);
        GameLib::Event::EventCenter::addListener(GameLib::Event::GameEventConst::GAME_LOAD_RES_PROGRESS,
                                                 *this, &UpdateTest::OnEvent);
    }

    void TearDown() override {
        // Nothing of this test may reach the next one: no fallback download still under way.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (GameLib::Assets::WebClientPro::PendingDownloads() > 0 &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        GameLib::Event::EventCenter::removeListener(GameLib::Event::GameEventConst::GAME_LOAD_RES_START,
                                                    *this, &UpdateTest::OnEvent);
        GameLib::Event::EventCenter::removeListener(GameLib::Event::GameEventConst::GAME_LOAD_RES_PROGRESS,
                                                    *this, &UpdateTest::OnEvent);
        Update::reset();
        GameLib::Assets::AssetBundleLoader::Clear();
        LoomQueue::Instance().Clear();
        GameLib::Assets::AssetBundleConst::cdnPath =
            std::string(GameLib::Assets::AssetBundleConst::builtInContentServer());
    }

    void OnEvent(std::string_view name, const GameLib::Event::EventData& value) {
        events.push_back(std::string(name) + " " + std::to_string(std::any_cast<int>(value)));
    }

    void Step() {
        clock.Advance(1.0 / 30);
        world.Frame(1.0f / 30);
    }

    // Steps frames until the condition holds or the (real-time) deadline passes.
    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds deadline = std::chrono::seconds(30)) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Starts an update and steps until it completes; false when it did not within the deadline.
    bool RunUpdate(std::chrono::milliseconds deadline = std::chrono::seconds(30)) {
        events.clear();
        completions = 0;
        Update::updateComplete = [this] { ++completions; };
        Update::init();
        return StepUntil([] { return Update::isComplete(); }, deadline);
    }

    std::string LocalList() const { return ReadFile(data / "localFileListConfig.bytes"); }

    TempDir data{"wx-data"};
    TempDir server{"wx-server"};
    ContentTree tree{server.path()};
    engine::ManualClock clock;
    engine::World world{clock};
    std::vector<std::string> events;
    int completions = 0;
};

}  // namespace wx_test
