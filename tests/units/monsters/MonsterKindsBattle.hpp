#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/config/PBData.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/level/Level.hpp"
#include "tests/game/level/PackedBattle.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/towers/Tower.hpp"

namespace LevelTest {

// The first map's battle of the shipped content with its road replaced by a short straight one
// (three lanes along x from -40 to 40, one unit apart, lane 1 on z = 0) and its waves left
// uncalled: the tests bring the monsters, soldiers and towers in themselves, made from their
// shipped templates as their makers make them, and the level steps them.
class MonsterKindsBattle : public PackedBattle {
protected:
    void SetUp() override {
        PackedBattle::SetUp();
        if (IsSkipped())
            return;
        level = &Battle(1);
        level->Ways.clear();
        GameLogic::Game::Way& road = level->Ways.emplace_back();
        for (int lane = 0; lane < 3; ++lane) {
            GameLogic::Game::Waypoint& points = road.wayPoints.emplace_back();
            for (int x = -40; x <= 40; x += 10)
                points.points.emplace_back(static_cast<float>(x), static_cast<float>(lane - 1));
        }
    }

    const std::vector<engine::Vector2>& Lane(int lane = 1) const {
        return level->Ways[0].wayPoints[static_cast<std::size_t>(lane)].points;
    }

    // A monster of `id` on `lane` at x, walking toward +x, as a wave makes it; started by the
    // next step.
    GameLogic::Map::Unit::Enemy& Monster(std::int32_t id, float x, int lane = 1) {
        using GameLogic::Control::GameControl;
        const GameLib::Data::MonsterConfig& row = GameControl::pb()->getMonsterConfig(id);
        auto& monster =
            GameControl::CreateFromTemplate<GameLogic::Map::Unit::Enemy>("monster", row.TemplatePath());
        monster.id = id;
        monster.currentLevel = level;
        monster.mgcX = 0;
        monster.mgcY = lane;
        monster.transform().SetPosition({x, 0.0f, static_cast<float>(lane - 1)});
        monster.setPath(Lane(lane));
        level->AddEnemy(monster);
        return monster;
    }

    // A warrior of the barracks at `at`, filed with the level, started by the next step.
    GameLogic::Map::Unit::Soldier& Warrior(const engine::Vector3& at) {
        auto& soldier = GameLogic::Control::GameControl::CreateFromTemplate<GameLogic::Map::Unit::Soldier>(
            "soldier", GameLogic::Data::TemplatePath::soldierZhanshi);
        soldier.currentLevel = level;
        soldier.transform().SetPosition(at);
        level->AddSolider(soldier);
        return soldier;
    }

    // A tower of `id` standing at `at`, filed with the level.
    GameLogic::Map::Unit::Tower& TowerAt(std::int32_t id, const engine::Vector3& at) {
        using GameLogic::Control::GameControl;
        GameLogic::Map::Unit::Tower& tower = GameControl::CreateTower("tower", id);
        tower.id = id;
        tower.WuXingID = GameControl::pb()->GetTowerConfig(id).WuXing();
        tower.currentLevel = level;
        tower.transform().SetPosition(at);
        level->AddTower(tower);
        return tower;
    }

    // The live monsters of `id`.
    std::vector<GameLogic::Map::Unit::Enemy*> Live(std::int32_t id) const {
        std::vector<GameLogic::Map::Unit::Enemy*> found;
        for (const auto& ref : level->Enemies)
            if (auto* e = ref.Get(); e != nullptr && !e->isDead && e->id == id)
                found.push_back(e);
        return found;
    }

    GameLogic::Game::Level* level = nullptr;
};

}  // namespace LevelTest
