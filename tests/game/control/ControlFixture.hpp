#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiComponents.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/effects/EffectManager.hpp"
#include "tests/data/config/PBDataFixture.hpp"

namespace GameControlTest {

// The config holder registered as the start-up leaves it, a canvas for the screen manager, a
// stepped clock, and a bundle holding a plain "mainui" layout and a plain object template.
class ControlFixture : public PBDataTest::PBDataFixture {
protected:
    static constexpr const char* kPlainTemplate = "assets/gamelogic/res/prefab/test/plain.json";

    void SetUp() override {
        PBDataTest::PBDataFixture::SetUp();
        engine::RegisterUiComponents();
        wx_test::WriteFile(assets / "defaultConfig.bytes", "gameProVersion=" + version + "\n");
        GameLib::Data::DataManager::init(data.path(), assets.path());
        PackContent();
        Register();
        engine::GameObject& canvas = world.CreateGameObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        GameLib::View::UIManager::init();
    }

    void TearDown() override { engine::Log::SetMinimumLevel(logLevel_); }

    void PackContent() {
        const std::string plain = R"({"name": "plain", "components": []})";
        const std::string screen = R"({"name": "mainui", "components": [{"type": "RectTransform"}]})";
        SetContent(PBDataTest::Bytes(PBDataTest::Tables()), PBDataTest::Bytes(PBDataTest::Maps({1, 2})),
                   std::string(GameLogic::Data::PBData::kConfigTablesPath),
                   {{kPlainTemplate, plain}, {"assets/gamelogic/res/ui/mainui.json", screen}});
    }

    std::string SavePath() const { return data / "tmp/tmp.trn"; }

    // One rendered frame of `seconds`, then the controller's frame handler, as the start-up
    // object runs them.
    void Frame(float seconds) {
        world.Frame(seconds);
        GameLogic::Control::GameControl::OnFrameUpdate();
    }

    std::string version = "1";
    engine::LogLevel logLevel_ = engine::Log::MinimumLevel();
    engine::ManualClock clock;
    engine::World world{clock};
};

}  // namespace GameControlTest
