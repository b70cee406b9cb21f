#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "tests/units/monsters/EnemyFixture.hpp"
#include "units/towers/Tower.hpp"

namespace UnitTest {

// A row for each tower skill (and the puppet's), shaped as the shipped ones: the skills on
// friends find soldiers, the soldier keepers their own tower, the others the nearest monster;
// 10 to 20 a hit (nothing for those on friends and the keepers), a cooldown base of 60 steps,
// three levels at 100 gold and up.
inline void AddTowerSkillRows(GameLib::Data::Configs& configs) {
    for (std::int32_t id = 1013; id <= 1031; ++id) {
        GameLib::Data::SkillConfig row;
        row.set_Id(id);
        row.set_MaxLv(3);
        row.set_AttackInterval(60);
        row.set_AttackRange(6.0f);
        row.set_AttackArea(2.0f);
        row.set_MinAttack(10);
        row.set_MaxAttack(20);
        row.set_UpgradeCostGold(100);
        const bool friends = id == 1016 || id == 1017 || id == 1020;
        const bool keeper = id == 1018 || id == 1022 || id == 1027;
        row.set_FindTargetType(friends ? 3 : keeper ? 1 : 2);
        if (friends || keeper) {
            row.set_MinAttack(0);
            row.set_MaxAttack(0);
        }
        row.set_FindTargetCount(friends ? 5 : 1);
        configs.SkillConfigs().Set(id, row);
    }
}

// Tower rows: 10011 metal level 1 (20 to 40 a shot, 1 s, reach 6), 10013 to 10015 metal
// level 3, 10022 wood level 2; skill 901 for the skill sign, and the tower skills.
inline GameLib::Data::Configs TowerTables() {
    GameLib::Data::Configs configs = MonsterTables();
    for (const auto& [id, level, element] : std::vector<std::tuple<int, int, int>>{
             {10011, 1, 1}, {10013, 3, 1}, {10014, 3, 1}, {10015, 3, 1}, {10022, 2, 2}}) {
        GameLib::Data::TowerConfig tower;
        tower.set_Id(id);
        tower.set_Level(level);
        tower.set_MinAttack(20);
        tower.set_MaxAttack(40);
        tower.set_AttackInterval(1.0f);
        tower.set_AttackRange(6.0f);
        tower.set_CostGold(70);
        tower.set_WuXing(element);
        configs.TowerConfigs().Set(id, tower);
    }
    GameLib::Data::SkillConfig skill;
    skill.set_Id(901);
    skill.set_MaxLv(3);
    skill.set_AttackInterval(60);
    skill.set_AttackRange(6.0f);
    skill.set_FindTargetType(2);
    skill.set_FindTargetCount(1);
    configs.SkillConfigs().Set(901, skill);
    AddTowerSkillRows(configs);
    return configs;
}

// A level with monsters (EnemyFixture) and towers made as a template makes them: the tower
// with a muzzle and a hidden range disc under it.
class TowerFixture : public EnemyFixture {
protected:
    GameLib::Data::Configs Tables() const override { return TowerTables(); }

    void SetUp() override {
        EnemyFixture::SetUp();
        upgraders.clear();
        infos.clear();
        GameLib::Event::EventCenter::addListener(GameLogic::Data::GameLogicEventConst::showTowerUpgrader,
                                                 &OnUpgrader);
        GameLib::Event::EventCenter::addListener(GameLogic::Data::GameLogicEventConst::showSelectEntityInfo,
                                                 &OnInfo);
    }

    template <class T = GameLogic::Map::Unit::Tower>
    T& Build(std::int32_t id, engine::Vector3 at, std::int32_t element = 1) {
        engine::GameObject& object = world.CreateGameObject("tower");
        engine::GameObject& disc = world.CreateGameObject("Range");
        disc.transform().SetParent(&object.transform(), false);
        disc.SetActive(false);
        T& tower = object.AddComponent<T>();
        tower.FieldOfViewTransform = &disc.transform();
        tower.id = id;
        tower.WuXingID = element;
        tower.currentLevel = level;
        object.transform().SetPosition(at);
        world.FlushStarts();
        return tower;
    }

    // A monster standing at `at` (not stepped unless the test steps it).
    GameLogic::Map::Unit::Enemy& MonsterAt(engine::Vector3 at, std::int32_t id = 1001) {
        GameLogic::Map::Unit::Enemy& e = Spawn(id, {{at.x, at.z}, {at.x + 100.0f, at.z}});
        e.transform().SetPosition(at);
        level->AddEnemy(e);
        return e;
    }

    static bool DiscShown(const GameLogic::Map::Unit::Tower& t) {
        return t.FieldOfViewTransform->gameObject().activeSelf();
    }

    static void OnUpgrader(std::string_view, const std::any& data) {
        upgraders.push_back(std::any_cast<GameLogic::Map::Unit::Tower*>(data));
    }
    static void OnInfo(std::string_view, const std::any& data) {
        infos.push_back(std::any_cast<GameLogic::Map::Unit::Tower*>(data));
    }
    static inline std::vector<GameLogic::Map::Unit::Tower*> upgraders;
    static inline std::vector<GameLogic::Map::Unit::Tower*> infos;
};

}  // namespace UnitTest
