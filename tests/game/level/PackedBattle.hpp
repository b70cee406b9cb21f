#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/assets/FileList.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Directories.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiComponents.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/EffectPool.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "framework/view/UIView.hpp"
#include "framework/widgets/FrameworkComponents.hpp"
#include "game/GameComponents.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "screens/ScreenComponents.hpp"
#include "tests/game/PackedContent.hpp"
#include "tests/game/level/LevelStrategies.hpp"
#include "tests/support/TempDir.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"

namespace LevelTest {

namespace fs = std::filesystem;

// The content as the build packs it (rows, maps, templates, layouts), played headless: the data
// layer as start-up leaves it, the screen manager and the controller, on a stepped clock with a
// seeded random source. Battles run through the level's own operations, as the menus drive them.
class PackedBattle : public ::testing::Test {
protected:
    void SetUp() override {
        if (!wx_test::HasPackedAssets())
            GTEST_SKIP() << "no packed content at " << wx_test::PackedAssets()
                         << ": build the content_assets target first";
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        engine::Random::Global().InitState(kSeed);
        GameLogic::Control::GameControl::ResetForTests();
        GameLogic::Control::EffectManager::ResetForTests();
        GameLogic::Data::GameGlobalData::ResetForTests();
        engine::RegisterUiComponents();
        GameLib::UI::RegisterFrameworkComponents();
        GameLogic::RegisterGameComponents();
        RegisterScreenComponents();

        holder = wx_test::UsePackedContent(data.path());
        engine::GameObject& canvas = world.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        world.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
        GameLib::View::UIManager::init();
        GameLogic::Control::GameControl::Start();
    }

    void TearDown() override {
        GameLogic::Control::GameControl::ResetForTests();
        GameLogic::Control::EffectManager::ResetForTests();
        GameLib::View::UIManager::reset();
        GameLogic::Data::GameGlobalData::ResetForTests();
        GameLib::Event::EventCenter::clearup();
    }

    // Starts the battle of a built-in map; the level is ready after one step.
    GameLogic::Game::Level& Battle(std::int32_t mapId) {
        GameLogic::Control::GameControl::SwitchMap(mapId);
        GameLogic::Game::Level* level = Running();
        if (level == nullptr)
            throw std::runtime_error("map " + std::to_string(mapId) + " did not start");
        Step();
        return *level;
    }

    // One logic step: a rendered frame of exactly one step, then the controller's frame handler.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            clock.Advance(GameLogic::Control::GameControl::kLogicStep);
            world.Frame(GameLogic::Control::GameControl::kLogicStep);
            GameLogic::Control::GameControl::OnFrameUpdate();
        }
    }

    static GameLogic::Game::Level* Running() { return GameLogic::Control::GameControl::currentLevel(); }

    // What the build menu does on a base; none when the gold is short.
    static GameLogic::Map::Unit::Tower* Build(GameLogic::Game::Level& level,
                                              GameLogic::Map::Unit::TowerHolder& base, std::int32_t id) {
        return BuildTower(level, base, id);
    }

    // The free bases of the level, nearest first to `point` on the ground.
    static std::vector<GameLogic::Map::Unit::TowerHolder*> BasesNear(GameLogic::Game::Level& level,
                                                                     const engine::Vector3& point) {
        std::vector<GameLogic::Map::Unit::TowerHolder*> bases;
        for (const auto& ref : level.TowerHolders)
            if (auto* base = ref.Get())
                bases.push_back(base);
        auto ground = [&](const GameLogic::Map::Unit::TowerHolder* base) {
            const engine::Vector3 d = base->transform().position() - point;
            return d.x * d.x + d.z * d.z;
        };
        std::stable_sort(bases.begin(), bases.end(),
                         [&](const auto* a, const auto* b) { return ground(a) < ground(b); });
        return bases;
    }

    // The distance on the ground from `point` to the nearest point of the level's lanes.
    static float DistanceToRoad(const GameLogic::Game::Level& level, const engine::Vector3& point) {
        return RoadDistance(level, point);
    }

    static constexpr std::uint32_t kSeed = 20261229u;
    wx_test::TempDir data{"wx-packed-battle"};
    engine::ManualClock clock;
    engine::World world{clock};
    std::shared_ptr<GameLogic::Data::PBData> holder;
};

}  // namespace LevelTest
