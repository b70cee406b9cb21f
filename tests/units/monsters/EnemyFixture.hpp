#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/GameComponents.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/level/Level.hpp"
#include "tests/data/config/PBDataFixture.hpp"
#include "tests/framework/assets/ContentFixture.hpp"
#include "units/base/UnitAnimation.hpp"
#include "units/monsters/Enemy.hpp"

namespace UnitTest {

// Monster rows for the tests: 1001 a plain walker (speed 3: 0.1 per step), 1003 a boss.
inline GameLib::Data::Configs MonsterTables() {
    GameLib::Data::Configs configs = PBDataTest::Tables();
    GameLib::Data::MonsterConfig walker;
    walker.set_ID(1001);
    walker.set_WuXing(5);
    walker.set_Hp(60);
    walker.set_Armor(30);
    walker.set_MagicArmor(10);
    walker.set_Speed(3.0f);
    walker.set_Gold(5);
    walker.set_CostLife(2);
    walker.set_MinAttack(3);
    walker.set_MaxAttack(5);
    walker.set_AttackInterval(30);
    walker.set_AttackFrame(12);
    configs.MonsterConfigs().Set(1001, walker);
    GameLib::Data::MonsterConfig boss = walker;
    boss.set_ID(1003);
    boss.set_Hp(1000);
    boss.set_Gold(80);
    configs.MonsterConfigs().Set(1003, boss);
    return configs;
}

// The config holder with the monster rows and the shipped health bar, a level for the monsters
// to cost lives of, and monsters made as a wave makes them.
class EnemyFixture : public PBDataTest::PBDataFixture {
protected:
    void SetUp() override {
        PBDataTest::PBDataFixture::SetUp();
        GameLogic::Control::GameControl::ResetForTests();
        GameLogic::Data::GameGlobalData::ResetForTests();
        GameLogic::RegisterGameComponents();
        const std::filesystem::path bar =
            std::filesystem::path(WX_SOURCE_ROOT) / "content/bundles/map/bar.json";
        std::vector<std::pair<std::string, std::string>> templates = Templates();
        templates.emplace_back(std::string(GameLogic::Data::TemplatePath::bar),
                               wx_test::ReadFile(bar.string()));
        SetContent(PBDataTest::Bytes(Tables()), PBDataTest::Bytes(PBDataTest::Maps({1})),
                   std::string(GameLogic::Data::PBData::kConfigTablesPath), templates);
        Register();
        level = &world.CreateGameObject("level").AddComponent<GameLogic::Game::Level>();
        level->life = 20;
    }

    // The config tables of the fixture's content; fixtures of other units add their rows.
    virtual GameLib::Data::Configs Tables() const { return MonsterTables(); }
    // Object templates of the fixture's content besides the health bar (path, JSON), by their
    // lower-case paths as the packer stores them.
    virtual std::vector<std::pair<std::string, std::string>> Templates() const { return {}; }

    void TearDown() override {
        GameLogic::Control::GameControl::ResetForTests();
        GameLogic::Data::GameGlobalData::ResetForTests();
        GameLib::Event::EventCenter::clearup();
        PBDataTest::PBDataFixture::TearDown();
    }

    // A monster of `id` on `lane` (from point 0), started.
    GameLogic::Map::Unit::Enemy& Spawn(std::int32_t id, const std::vector<engine::Vector2>& lane,
                                       bool boss = false) {
        engine::GameObject& object = world.CreateGameObject("monster");
        engine::GameObject& body = world.CreateGameObject("Body");
        body.transform().SetParent(&object.transform(), false);
        body.transform().SetLocalPosition({0, 0.5f, 0});
        body.AddComponent<engine::MeshFilter>().SetMesh(engine::Primitives::Box());
        body.AddComponent<engine::MeshRenderer>();
        // A head over the body, off its centre.
        engine::GameObject& head = world.CreateGameObject("Head");
        head.transform().SetParent(&body.transform(), false);
        head.transform().SetLocalPosition({0.25f, 0.75f, 0});
        head.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        head.AddComponent<engine::MeshFilter>().SetMesh(engine::Primitives::Box());
        head.AddComponent<engine::MeshRenderer>();
        object.AddComponent<GameLogic::Map::Unit::EmptyUnitAnimation>();
        auto& enemy = object.AddComponent<GameLogic::Map::Unit::Enemy>();
        enemy.id = id;
        enemy.isBoss = boss;
        enemy.currentLevel = level;
        object.transform().SetPosition({lane.front().x, 0, lane.front().y});
        enemy.setPath(lane);
        world.FlushStarts();
        return enemy;
    }

    engine::ManualClock clock;
    engine::World world{clock};
    GameLogic::Game::Level* level = nullptr;
};

}  // namespace UnitTest
