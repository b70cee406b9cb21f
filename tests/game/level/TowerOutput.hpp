#pragma once

// What one tower deals in battle: a tower of a given row on a base of a built-in map, a steady
// stream of one monster kind walking past it, and the hit points those monsters lose, per second
// of game time in which a monster is within the tower's reach. Beside it the row's own figure:
// the mean roll over the attack interval, with the element relation, the defence its damage type
// meets and the monster's dodge.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "game/control/GameControl.hpp"
#include "game/level/Level.hpp"
#include "tests/game/level/LevelStrategies.hpp"
#include "tests/game/level/PackedBattle.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/towers/Tower.hpp"

namespace LevelTest {

struct TowerOutput {
    // Hit points lost per second of reach, and the row's figure for the same monster.
    double dealt = 0.0;
    double nominal = 0.0;
    // Seconds of game time with a monster in reach.
    double reachSeconds = 0.0;
    double ratio() const { return nominal > 0.0 ? dealt / nominal : 0.0; }
};

struct OutputRun {
    std::int32_t tower = 0;
    std::int32_t monster = 0;
    // Monsters so hardy that none dies in reach: the tower's own output, no overkill.
    bool hardy = true;
    // Logic steps between two monsters, and of the whole measured run.
    int spacing = 20;
    int steps = 30 * 40;
    std::int32_t map = 1;
    // The damage type the tower's shots carry: physical or magic.
    int damageType = 0;
};

class TowerOutputFixture : public PackedBattle {
protected:
    static constexpr double kHardyHp = 1.0e7;

    // The projectiles each attack of the kinds that fire several carry in all, in rolls.
    static double RollsPerAttack(std::int32_t towerId) {
        // The Gatling's six bullets of half the roll.
        return towerId == 10045 ? 3.0 : 1.0;
    }

    // The row's figure against the monster's row: what the damage formula gives on average.
    static double Nominal(const GameLib::Data::TowerConfig& tower, const GameLib::Data::MonsterConfig& monster,
                          int damageType) {
        using GameLogic::Map::Unit::GameEntity;
        const double roll = 0.5 * (tower.MinAttack() + tower.MaxAttack()) * RollsPerAttack(tower.Id());
        const double steps = GameLogic::Data::GameGlobalData::GetTowerAttackSpeed(tower);
        const double relation = 1.0 + 0.25 * GameEntity::GetWuXingRelation(tower.WuXing(), monster.WuXing());
        const int defence = damageType == GameEntity::kDamageMagic ? monster.MagicArmor() : monster.Armor();
        // The dodge roll draws 0-99 and dodges at most `Dodge`.
        const double hits = monster.Dodge() > 0 ? 1.0 - (monster.Dodge() + 1) / 100.0 : 1.0;
        return roll * 30.0 / steps * relation * (1.0 - defence / 100.0) * hits;
    }

    TowerOutput Measure(const OutputRun& run) {
        using GameLogic::Control::GameControl;
        using GameLogic::Map::Unit::Enemy;
        using GameLogic::Map::Unit::Tower;
        GameLogic::Game::Level& level = Battle(run.map);
        level.gold = 1000000;
        const GameLogic::Game::Way& way = level.Ways.at(0);
        const std::vector<engine::Vector2>& lane = way.wayPoints.at(way.wayPoints.size() / 2).points;
        GameLogic::Map::Unit::TowerHolder& base = *BasesNear(level, {lane[lane.size() / 2].x, 0.0f,
                                                                     lane[lane.size() / 2].y}).front();
        Tower* tower = Build(level, base, run.tower);
        if (tower == nullptr)
            throw std::runtime_error("the tower was not built");
        Step();

        struct Watched {
            engine::Ref<Enemy> monster;
            double hp = -1.0;
        };
        std::vector<Watched> watched;
        const GameLib::Data::MonsterConfig& row = GameControl::pb()->getMonsterConfig(run.monster);
        TowerOutput out;
        double lost = 0.0;
        int reachSteps = 0;
        for (int step = 0; step < run.steps; ++step) {
            level.life = 1000000;
            if (step % run.spacing == 0) {
                auto& monster = GameControl::CreateFromTemplate<Enemy>("monster", row.TemplatePath());
                monster.id = run.monster;
                monster.currentLevel = &level;
                monster.transform().SetPosition({lane[0].x, 0.0f, lane[0].y});
                monster.setPath(lane);
                level.AddEnemy(monster);
                watched.push_back({&monster});
            }
            Step();
            bool inReach = false;
            for (Watched& w : watched) {
                Enemy* e = w.monster.Get();
                if (e == nullptr || w.hp == 0.0)
                    continue;
                if (w.hp < 0.0) {
                    // Started this step: its numbers are its row's now.
                    if (run.hardy) {
                        e->maxHp = kHardyHp;
                        e->set_hp(kHardyHp);
                    }
                    w.hp = e->hp();
                    continue;
                }
                lost += std::max(0.0, w.hp - e->hp());
                w.hp = e->hp();
                if (e->isDead) {
                    w.hp = 0.0;
                    continue;
                }
                if (engine::Vector3::Distance(tower->transform().position(), e->transform().position()) <=
                    tower->attackRange)
                    inReach = true;
            }
            if (inReach)
                ++reachSteps;
        }
        out.reachSeconds = reachSteps / 30.0;
        out.dealt = reachSteps > 0 ? lost / out.reachSeconds : 0.0;
        out.nominal = Nominal(*tower->getTowerConfig(), row, run.damageType);
        return out;
    }
};

}  // namespace LevelTest
