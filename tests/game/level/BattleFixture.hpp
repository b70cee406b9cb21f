#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/GameComponents.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "tests/data/config/PBDataFixture.hpp"
#include "tests/game/level/BattleMaps.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"
#include "units/towers/TowerTree.hpp"

namespace LevelTest {

inline std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(WX_SOURCE_ROOT) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The monsters of the fixture's tables: a walker and a heavy one, both on the plain template.
constexpr std::int32_t kWalker = 1001;
constexpr std::int32_t kHeavy = 1003;
constexpr const char* kMonsterTemplate = "assets/gamelogic/res/prefab/monster/test.json";
// A metal tower of the tables on a plain tower template: 25 a shot once a second, reach 6;
// two shots kill a walker.
constexpr std::int32_t kTestTower = 10011;
constexpr const char* kTowerTemplate = "assets/gamelogic/res/prefab/tower/10011.json";
constexpr const char* kPlacedTowerTemplate = "assets/gamelogic/res/map/fuzhuta.json";
constexpr const char* kShotTemplate = "assets/gamelogic/res/prefab/effect/guangjian.json";

// A battle as the game builds it: the config holder with a monster table, the screens a battle
// opens (plain layouts), the level template of the build and plain templates of the parts the
// level makes, a stepped clock and a seeded random source. Maps are given per test.
class BattleFixture : public PBDataTest::PBDataFixture {
protected:
    void SetUp() override {
        PBDataTest::PBDataFixture::SetUp();
        GameLogic::Control::GameControl::ResetForTests();
        GameLogic::Control::EffectManager::ResetForTests();
        GameLogic::Data::GameGlobalData::ResetForTests();
        GameLogic::RegisterGameComponents();
        engine::Random::Global().InitState(kSeed);
        wx_test::WriteFile(assets / "defaultConfig.bytes", "gameProVersion=1\n");
        GameLib::Data::DataManager::init(data.path(), assets.path());
        engine::GameObject& canvas = world.CreateGameObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        GameLib::View::UIManager::init();
        created.clear();
        lifeChanges = 0;
        GameLib::Event::EventCenter::addListener(GameLogic::Data::GameLogicEventConst::monster_create,
                                                 &OnCreated);
        GameLib::Event::EventCenter::addListener(GameLogic::Data::GameLogicEventConst::life_change,
                                                 &OnLifeChange);
    }

    void TearDown() override {
        GameLib::View::UIManager::reset();
        GameLogic::Control::GameControl::ResetForTests();
        GameLogic::Control::EffectManager::ResetForTests();
        GameLogic::Data::GameGlobalData::ResetForTests();
        GameLib::Event::EventCenter::clearup();
        PBDataTest::PBDataFixture::TearDown();
    }

    static GameLib::Data::Configs BattleTables() {
        GameLib::Data::Configs configs = PBDataTest::Tables();
        for (const auto& [id, hp, speed, gold, cost] : std::vector<std::tuple<int, int, float, int, int>>{
                 {kWalker, 50, 3.0f, 5, 1}, {kHeavy, 400, 1.5f, 30, 5}}) {
            GameLib::Data::MonsterConfig monster;
            monster.set_ID(id);
            monster.set_Hp(hp);
            monster.set_Speed(speed);
            monster.set_Gold(gold);
            monster.set_CostLife(cost);
            monster.set_MinAttack(1);
            monster.set_MaxAttack(2);
            monster.set_AttackInterval(30);
            monster.set_AttackFrame(10);
            monster.set_TemplatePath(kMonsterTemplate);
            configs.MonsterConfigs().Set(id, monster);
        }
        for (const char* key : {"mainui", "battlemainui", "gameoverui", "promptui"}) {
            GameLib::Data::UIPathConfig screen;
            screen.set_Key(key);
            screen.set_Path(std::string("assets/gamelogic/res/ui/") + key + ".json");
            configs.UIPathConfigs().Set(key, screen);
        }
        GameLib::Data::TowerConfig tower;
        tower.set_Id(kTestTower);
        tower.set_Level(1);
        tower.set_MinAttack(25);
        tower.set_MaxAttack(25);
        tower.set_AttackInterval(1.0f);
        tower.set_AttackRange(6.0f);
        tower.set_CostGold(70);
        tower.set_WuXing(1);
        configs.TowerConfigs().Set(kTestTower, tower);
        // A map part that is a tower of the battle.
        GameLib::Data::MapPartConfig placed;
        placed.set_Key("fuzhuta");
        placed.set_Path(kPlacedTowerTemplate);
        configs.MapPartConfigs().Set("fuzhuta", placed);
        GameLib::Data::LanguageConfig tip;
        tip.set_Key("mapCannotPlay");
        tip.set_ZHCN("这张地图已损坏，无法进入");
        configs.LanguageConfigs().Set("mapCannotPlay", tip);
        return configs;
    }

    // Packs the content with these maps as the built-in table and registers the holder.
    void Start(const std::vector<GameLib::Data::MapData>& maps) {
        GameLib::Data::MapDatas table;
        for (const GameLib::Data::MapData& map : maps)
            table.Data().Set(map.Id(), map);
        SetContent(PBDataTest::Bytes(BattleTables()), PBDataTest::Bytes(table),
                   std::string(GameLogic::Data::PBData::kConfigTablesPath), Templates());
        Register();
        GameLogic::Control::GameControl::Start();
    }

    static std::vector<std::pair<std::string, std::string>> Templates() {
        using GameLogic::Data::TemplatePath;
        const std::string plain = R"({"name": "plain", "components": []})";
        const std::string screen = R"({"name": "screen", "components": [{"type": "RectTransform"}]})";
        std::vector<std::pair<std::string, std::string>> templates{
            {std::string(TemplatePath::map1), SourceFile("content/bundles/map/towermap/map1.json")},
            {std::string(TemplatePath::towerholder),
             R"({"name": "towerHolder", "components": [{"type": "TowerHolder"}]})"},
            {std::string(TemplatePath::startPos), plain},
            {std::string(TemplatePath::road),
             R"({"name": "road", "components": [{"type": "CurveMeshBuilder"}]})"},
            {std::string(TemplatePath::bar), R"({"name": "bar", "components": [{"type": "HpMpBar"}]})"},
            {kMonsterTemplate, R"({"name": "monster", "components": [{"type": "Enemy"}]})"},
            {kTowerTemplate, R"({"name": "tower", "components": [{"type": "Tower",
                "AttackStartPos": {"ref": "Muzzle"}, "FieldOfViewTransform": {"ref": "Range"}}],
                "children": [{"name": "Muzzle", "transform": {"position": [0, 2, 0]}},
                             {"name": "Range", "active": false}]})"},
            {kPlacedTowerTemplate,
             R"({"name": "fuzhuta", "components": [{"type": "Tower", "id": 10011, "WuXingID": 1}]})"},
            {kShotTemplate,
             R"({"name": "shot", "components": [{"type": "BaseEffectGuangQiu", "speed": 0.5}]})"},
            // The scenery part "tree1" of the tables, tilted so that its kept x angle shows.
            {"assets/gamelogic/res/map/tree1.json",
             R"({"name": "tree", "transform": {"rotation": [10, 0, 0]}})"},
            {"assets/gamelogic/res/ui/mainui.json", screen},
            {"assets/gamelogic/res/ui/battlemainui.json", screen},
            {"assets/gamelogic/res/ui/gameoverui.json", screen},
            {"assets/gamelogic/res/ui/promptui.json", screen},
        };
        // The loader asks for resources by their lower-cased path, as the packer stores them.
        for (auto& [path, text] : templates)
            for (char& c : path)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return templates;
    }

    // One logic step: a rendered frame of exactly one step, then the controller's frame handler.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world.Frame(GameLogic::Control::GameControl::kLogicStep);
            GameLogic::Control::GameControl::OnFrameUpdate();
        }
    }

    static GameLogic::Game::Level* Running() { return GameLogic::Control::GameControl::currentLevel(); }

    static void OnCreated(std::string_view, const std::any& id) {
        created.push_back(std::any_cast<std::int32_t>(id));
    }
    static void OnLifeChange(std::string_view, const std::any&) { ++lifeChanges; }

    static constexpr std::uint32_t kSeed = 20260117u;
    // The ids "monster_create" carried, and the "life_change" announcements, since set-up.
    static inline std::vector<std::int32_t> created;
    static inline int lifeChanges = 0;
    engine::ManualClock clock;
    engine::World world{clock};
};

}  // namespace LevelTest
