#pragma once

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/level/Level.hpp"
#include "screens/LanguageKey.hpp"
#include "tests/screens/ScreenFixture.hpp"
#include "tests/screens/TestLayouts.hpp"

namespace ScreenTest {

inline std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(WX_SOURCE_ROOT) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline GameLib::Data::Point P(float x, float y) {
    GameLib::Data::Point point;
    point.set_X(x);
    point.set_Y(y);
    return point;
}

inline GameLib::Data::WaveMonster Entry(std::int32_t monster, std::int32_t road, std::int32_t lane,
                                        std::int32_t delay = 0, std::int32_t count = 1) {
    GameLib::Data::WaveMonster entry;
    entry.set_MonsterId(monster);
    entry.set_MonsterNum(count);
    entry.set_Interval(10);
    entry.set_Delay(delay);
    entry.set_X(road);
    entry.set_Y(lane);
    return entry;
}

// A battle under the battle HUD and the game-over screen of the content (their real layouts):
// the controller switches to map 1, whose roads and waves each test gives, with plain templates
// for the level's parts and the monsters. The main camera looks down on the ground as the
// battle camera does.
class BattleHudFixture : public ScreenFixture {
protected:
    static constexpr std::int32_t kWalker = 1001;
    static constexpr std::int32_t kBoss = 1003;
    static constexpr const char* kMonsterTemplate = "assets/gamelogic/res/prefab/monster/test.json";

    // A road of three lanes 2 apart, from `from` to `to` (both ground points, lane 1 the middle).
    static GameLib::Data::Road Road(GameLib::Data::Point from, GameLib::Data::Point to) {
        GameLib::Data::Road road;
        const float dx = to.X() - from.X();
        const float dy = to.Y() - from.Y();
        const float length = std::sqrt(dx * dx + dy * dy);
        const float nx = -dy / length * 2.0f;
        const float ny = dx / length * 2.0f;
        for (int lane = 0; lane < 3; ++lane) {
            GameLib::Data::Waypoints points;
            const float side = static_cast<float>(lane - 1);
            for (int i = 0; i <= 4; ++i) {
                const float t = static_cast<float>(i) / 4.0f;
                points.Points().push_back(P(from.X() + dx * t + nx * side, from.Y() + dy * t + ny * side));
            }
            road.Waypoints().push_back(std::move(points));
        }
        road.Curve().push_back(from);
        road.Curve().push_back(to);
        return road;
    }

    // Two roads; `waves` in order (each with its delay).
    static GameLib::Data::MapData Map(const std::vector<GameLib::Data::WaveConfig>& waves,
                                      GameLib::Data::Point road1From = P(-20.0f, 10.0f)) {
        GameLib::Data::MapData map;
        map.set_Id(1);
        map.set_Gold(100);
        map.set_Life(20);
        map.set_LimitTowerLv(3);
        map.Road().push_back(Road(P(20.0f, 10.0f), P(0.0f, -10.0f)));
        map.Road().push_back(Road(road1From, P(0.0f, -10.0f)));
        GameLib::Data::Waves table;
        for (const GameLib::Data::WaveConfig& wave : waves)
            table.Data().push_back(wave);
        map.set_Waves(table);
        return map;
    }

    static GameLib::Data::WaveConfig Wave(std::int32_t delay,
                                          std::vector<GameLib::Data::WaveMonster> entries) {
        GameLib::Data::WaveConfig wave;
        wave.set_Delay(delay);
        for (GameLib::Data::WaveMonster& entry : entries)
            wave.Monsters().push_back(std::move(entry));
        return wave;
    }

    void ExtendTables(GameLib::Data::Configs& configs) override {
        for (const std::int32_t id : {kWalker, kBoss}) {
            GameLib::Data::MonsterConfig monster;
            monster.set_ID(id);
            monster.set_Hp(50);
            monster.set_Speed(0.1f);
            monster.set_Gold(5);
            monster.set_CostLife(1);
            monster.set_AttackInterval(30);
            monster.set_AttackFrame(10);
            monster.set_TemplatePath(kMonsterTemplate);
            configs.MonsterConfigs().Set(id, monster);
        }
        std::vector<std::string> keys;
        for (const std::string_view key : LanguageKey::kChecked)
            keys.emplace_back(key);
        for (const std::string& key : keys)
            configs.LanguageConfigs().Set(key, TextRow(key));
        // The element tip as translators may write it: a stray brace and a place it is not given.
        GameLib::Data::LanguageConfig tip = TextRow("wuxingTooltip1");
        tip.set_ZHCN("{0} rules {3} {x");
        configs.LanguageConfigs().Set("wuxingTooltip1", tip);
    }

    // Packs the content, opens nothing yet.
    void Load(const GameLib::Data::MapData& map) {
        using GameLogic::Data::TemplatePath;
        const std::string plain = R"({"name": "plain", "components": []})";
        TestContent content;
        content.layouts = {{"battlemainui", SourceFile("content/bundles/ui/battlemainui.json")},
                           {"gameoverui", SourceFile("content/bundles/ui/gameoverui.json")},
                           {"setmenuui", SourceFile("content/bundles/ui/setmenuui.json")},
                           {"mainui", MainUILayout()},
                           {"setui", SetUILayout()},
                           {"promptui", SourceFile("content/bundles/ui/promptui.json")}};
        content.maps = {};
        content.mapRecords = {map};
        content.templates = {
            {std::string(TemplatePath::map1), SourceFile("content/bundles/map/towermap/map1.json")},
            {std::string(TemplatePath::towerholder),
             R"({"name": "towerHolder", "components": [{"type": "TowerHolder"}]})"},
            {std::string(TemplatePath::startPos), plain},
            {std::string(TemplatePath::skillrange), plain},
            {std::string(TemplatePath::road),
             R"({"name": "road", "components": [{"type": "CurveMeshBuilder"}]})"},
            {std::string(TemplatePath::bar), R"({"name": "bar", "components": [{"type": "HpMpBar"}]})"},
            {kMonsterTemplate, R"({"name": "monster", "components": [{"type": "Enemy"}]})"},
        };
        for (const auto& extra : extraTemplates)
            content.templates.push_back(extra);
        ScreenFixture::Load(content);
    }

    // More object templates a test needs (full asset path, JSON), packed by Load.
    std::vector<std::pair<std::string, std::string>> extraTemplates;

    // The battle of `map`, after the frame that starts the HUD.
    engine::GameObject& Battle(const GameLib::Data::MapData& map) {
        Load(map);
        engine::GameObject& camera = ui.world.CreateGameObject("Main Camera");
        camera.tag = std::string(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>();
        GameLogic::Control::GameControl::Start();
        GameLogic::Control::GameControl::SwitchMap(1);
        engine::GameObject* hud = UIManager::getUI("battlemainui");
        if (hud == nullptr)
            throw std::runtime_error("the battle did not open its HUD");
        Frame();
        return *hud;
    }

    // One rendered frame of one logic step: the frame, then the controller's step.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            GameLogic::Control::GameControl::OnFrameUpdate();
        }
    }

    // Logic steps until the level has made waves ready (at most `limit`).
    void UntilWaveChange(engine::GameObject& hud, int limit = 200) {
        const std::int32_t before = Level().currentWaveNum;
        for (int i = 0; i < limit && Level().currentWaveNum == before; ++i)
            Frame();
        (void)hud;
    }

    static GameLogic::Game::Level& Level() {
        GameLogic::Game::Level* level = GameLogic::Control::GameControl::currentLevel();
        if (level == nullptr)
            throw std::runtime_error("no level runs");
        return *level;
    }

    // The wave-call buttons shown now (the template's active clones).
    static std::vector<engine::GameObject*> Buttons(const engine::GameObject& hud) {
        std::vector<engine::GameObject*> shown;
        const engine::Transform& control = Child(hud, "WaveControl").transform();
        for (int i = 0; i < control.childCount(); ++i) {
            engine::GameObject& child = control.GetChild(i)->gameObject();
            if (child.activeSelf() && !child.IsDestroyPending())
                shown.push_back(&child);
        }
        return shown;
    }
};

}  // namespace ScreenTest
