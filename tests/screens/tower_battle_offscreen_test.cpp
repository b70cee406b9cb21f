// A battle of the first built-in map with towers of every shooting element on its bases, drawn
// offscreen for a person to look at: tower_battle_<N>.png, a few moments apart, with shots in
// flight, beams drawn and shells bursting.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/level/Level.hpp"
#include "tests/screens/PackedScreens.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"

namespace ScreenTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::GameControl;
using GameLogic::Map::Unit::EffectPath;

class TowerBattleShots : public PackedScreensAt<1280, 720> {
protected:
    void TearDown() override {
        GameControl::ResetForTests();
        PackedScreensAt::TearDown();
    }

    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            GameControl::OnFrameUpdate();
        }
    }

    // What the build menu does on a base.
    static void Build(GameLogic::Game::Level& level, GameLogic::Map::Unit::TowerHolder& base,
                      std::int32_t id) {
        const GameLib::Data::TowerConfig& row = GameControl::pb()->GetTowerConfig(id);
        GameLogic::Map::Unit::Tower& tower = GameControl::CreateTower("tower", id);
        tower.id = id;
        tower.WuXingID = row.WuXing();
        tower.currentLevel = &level;
        tower.transform().SetPosition(base.transform().position());
        base.dispose();
        level.AddTower(tower);
    }
};

// Metal, wood and water beside fire's missiles and flames, with the white laser.
constexpr std::array kTowers{10012, 10022, 10033, 10043, 10044, 10062};
constexpr std::array kShots{EffectPath::jiguang, EffectPath::arrow, EffectPath::bingci, EffectPath::paodan1,
                            EffectPath::fireLine};

TEST_F(TowerBattleShots, TowersOfEveryShootingElementFireAtTheFirstWaves) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    ASSERT_NE(backend, nullptr);
    engine::GameObject& camera = world.CreateGameObject("Main Camera");
    camera.tag = std::string(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    engine::LogCapture log;
    DataManager::langKey = "en";
    if (engine::GameObject* island = engine::GameObject::Find("Canvas/Island"))
        island->SetActive(false);
    GameControl::Start();
    GameControl::SwitchMap(1);
    GameLogic::Game::Level* level = GameControl::currentLevel();
    ASSERT_NE(level, nullptr);
    Frames(1);
    std::vector<GameLogic::Map::Unit::TowerHolder*> bases;
    for (const auto& ref : level->TowerHolders)
        if (auto* base = ref.Get())
            bases.push_back(base);
    ASSERT_GE(bases.size(), kTowers.size());
    for (std::size_t i = 0; i < kTowers.size(); ++i)
        Build(*level, *bases[i], kTowers[i]);
    ASSERT_EQ(level->Towers.size(), kTowers.size());

    // Until most kinds have a shot in the air, then three pictures a moment apart.
    auto inFlight = [] {
        return std::count_if(kShots.begin(), kShots.end(),
                             [](std::string_view path) { return EffectPool::LentCount(path) > 0; });
    };
    // The monsters are made eight times as tough as they come, so that the fight lasts while
    // they walk past every tower.
    auto frame = [&] {
        level->startNextWave = true;
        Frames(1);
        for (const auto& ref : level->Enemies)
            if (auto* enemy = ref.Get(); enemy != nullptr && !enemy->isDead && enemy->maxHp > 0.0 &&
                                         enemy->maxHp < 1000.0 && enemy->hp() == enemy->maxHp) {
                enemy->maxHp *= 8.0;
                enemy->set_hp(enemy->maxHp);
            }
    };
    int waited = 0;
    for (; waited < 30 * 90 && inFlight() < 4; ++waited)
        frame();
    EXPECT_GE(inFlight(), 4) << "shots of four kinds fly at once";
    for (int shot = 1; shot <= 3; ++shot) {
        Shoot("tower_battle_" + std::to_string(shot) + ".png");
        for (int i = 0; i < 10; ++i)
            frame();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace ScreenTest
