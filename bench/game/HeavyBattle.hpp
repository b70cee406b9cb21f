#pragma once

// A heavy battle on the shipped content, for the benches: 300 monsters of every kind the
// monster table has, 30 towers of the kinds with skills (every skill bought to its top level)
// and barracks with their soldiers, and the hero, on a built-in map with two roads. Everything
// is made as the game makes it (templates, the level's Add* operations, the skill menu's
// purchase) and stepped by the level's own step.
//
// The load must stay heavy for the whole run: the monsters, soldiers and hero are made tough
// enough to outlive it, and each lane walks its road back and forth many times, so nobody
// leaves the towers' reach by reaching the road's end.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/control/GameControl.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "units/heroes/Hero.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/skills/Skill.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/towers/Tower.hpp"

namespace HeavyBattle {

// The tenth built-in map: two roads of three lanes across the field.
constexpr std::int32_t kMap = 10;
constexpr std::int32_t kHero = 1;
constexpr int kMonsters = 300;
// Every monster kind of the table, ten of each: ranged ones, flyers, robots, summoners,
// spawners, healers, the tanks and the shaman among them.
constexpr std::int32_t kFirstMonsterKind = 1001;
constexpr std::int32_t kMonsterKinds = 30;
// The level-3 kinds whose skills the tower panel sells, then the three barracks halls.
constexpr std::array kSkillTowers{10013, 10014, 10015, 10023, 10024, 10025,
                                  10033, 10034, 10035, 10043, 10044, 10045};
constexpr std::array kBarracks{10053, 10054, 10055};
constexpr int kSkillTowerCount = 20;
constexpr int kBarracksCount = 10;
// How far beside the road's centre lane a tower stands.
constexpr float kTowerSetback = 3.5f;
// Each lane is walked there and back this many times: far more than a monster walks in a run.
constexpr int kLaneRepeats = 40;
constexpr double kToughness = 1e12;
// The effects kept in flight in the measured steps.
constexpr std::size_t kEffectsInFlight = 400;

// The lane walked forth and back `repeats` times, each turn without repeating its end point.
inline std::vector<engine::Vector2> BackAndForth(const std::vector<engine::Vector2>& lane, int repeats) {
    std::vector<engine::Vector2> path = lane;
    for (int k = 0; k < repeats && lane.size() > 1; ++k) {
        if (k % 2 == 0)
            path.insert(path.end(), lane.rbegin() + 1, lane.rend());
        else
            path.insert(path.end(), lane.begin() + 1, lane.end());
    }
    return path;
}

// The point at `fraction` of the lane's length, and the lane's direction there.
struct LanePoint {
    engine::Vector2 at;
    engine::Vector2 along;
    std::size_t segment = 0;
};
inline LanePoint PointAlong(const std::vector<engine::Vector2>& lane, float fraction) {
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < lane.size(); ++i)
        total += (lane[i + 1] - lane[i]).magnitude();
    float left = fraction * total;
    for (std::size_t i = 0; i + 1 < lane.size(); ++i) {
        const engine::Vector2 d = lane[i + 1] - lane[i];
        const float length = d.magnitude();
        if (left <= length || i + 2 == lane.size()) {
            const engine::Vector2 along = length > 0.0f ? d * (1.0f / length) : engine::Vector2(1.0f, 0.0f);
            return {lane[i] + along * std::min(left, length), along, i};
        }
        left -= length;
    }
    return {lane.front(), {1.0f, 0.0f}, 0};
}

// A monster of `id` as a wave makes it, standing `fraction` of the way along lane `lane` of road
// `road` and walking on from there.
inline GameLogic::Map::Unit::Enemy& AddMonster(GameLogic::Game::Level& level, std::int32_t id, int road,
                                               int lane, float fraction,
                                               const std::vector<std::vector<engine::Vector2>>& lanes) {
    using GameLogic::Control::GameControl;
    const GameLib::Data::MonsterConfig& row = GameControl::pb()->getMonsterConfig(id);
    auto& monster = GameControl::CreateFromTemplate<GameLogic::Map::Unit::Enemy>("monster", row.TemplatePath());
    const std::vector<engine::Vector2>& walked =
        level.Ways[static_cast<std::size_t>(road)].wayPoints[static_cast<std::size_t>(lane)].points;
    const LanePoint start = PointAlong(lanes[static_cast<std::size_t>(road * 3 + lane)], fraction);
    monster.id = id;
    monster.currentLevel = &level;
    monster.mgcX = road;
    monster.mgcY = lane;
    monster.transform().SetPosition({start.at.x, 0.0f, start.at.y});
    std::vector<engine::Vector2> path{start.at};
    path.insert(path.end(), walked.begin() + static_cast<std::ptrdiff_t>(start.segment + 1), walked.end());
    monster.setPath(path);
    level.AddEnemy(monster);
    return monster;
}

// A tower of `id` at `at`, filed as the build menu files it.
inline GameLogic::Map::Unit::Tower& AddTower(GameLogic::Game::Level& level, std::int32_t id,
                                             const engine::Vector3& at) {
    using GameLogic::Control::GameControl;
    GameLogic::Map::Unit::Tower& tower = GameControl::CreateTower("tower", id);
    tower.id = id;
    tower.WuXingID = GameControl::pb()->GetTowerConfig(id).WuXing();
    tower.currentLevel = &level;
    tower.transform().SetPosition(at);
    level.AddTower(tower);
    return tower;
}

// Every level of every skill of the tower, paid for as the skill menu pays.
inline void BuyEverySkill(GameLogic::Game::Level& level, GameLogic::Map::Unit::Tower& tower) {
    for (std::size_t i = 0; i < tower.skills.list.size(); ++i) {
        GameLogic::Map::Unit::Skill& skill = tower.skills.GetSkillByIndex(i);
        while (!skill.UpgradeMaxLv()) {
            level.MinusGold(static_cast<std::int32_t>(skill.getUpgraderCostGold()));
            skill.UpgradeLevel();
            skill.isAutoRelease = true;
        }
    }
}

inline void Toughen(GameLogic::Map::Unit::GameEntity& unit) {
    unit.maxHp = kToughness;
    unit.set_hp(kToughness);
}

// Fills the running battle of kMap (the hero already in it); `step` runs one logic step of the
// game, with the world's frame, as the host does.
inline void Populate(GameLogic::Game::Level& level, const std::function<void()>& step) {
    level.gold = 100000000;
    level.life = 100000000;
    // The lanes as the map made them, before they are lengthened.
    std::vector<std::vector<engine::Vector2>> lanes;
    for (auto& way : level.Ways)
        for (auto& lane : way.wayPoints) {
            lanes.push_back(lane.points);
            lane.points = BackAndForth(lane.points, kLaneRepeats);
        }
    const int roads = static_cast<int>(std::min<std::size_t>(level.Ways.size(), 2));

    // Towers at even steps along the roads' centre lanes, on alternate sides.
    const int towers = kSkillTowerCount + kBarracksCount;
    std::vector<GameLogic::Map::Unit::Tower*> built;
    for (int k = 0; k < towers; ++k) {
        const int road = k % roads;
        const float fraction = (static_cast<float>(k / roads) + 0.5f) / static_cast<float>(towers / roads);
        const LanePoint p = PointAlong(lanes[static_cast<std::size_t>(road * 3 + 1)], fraction);
        const float side = k % 4 < 2 ? kTowerSetback : -kTowerSetback;
        const engine::Vector2 at = p.at + engine::Vector2(-p.along.y, p.along.x) * side;
        const std::int32_t id = k % 3 == 2 && k / 3 < kBarracksCount
                                    ? kBarracks[static_cast<std::size_t>(k / 3) % kBarracks.size()]
                                    : kSkillTowers[static_cast<std::size_t>(k) % kSkillTowers.size()];
        built.push_back(&AddTower(level, id, {at.x, 0.0f, at.y}));
    }

    for (int i = 0; i < kMonsters; ++i) {
        const std::int32_t id = kFirstMonsterKind + i % kMonsterKinds;
        const int road = (i / kMonsterKinds) % roads;
        const int lane = (i / 2) % 3;
        // Spread over the first 90 % of the road, so none starts at its end.
        const float fraction = 0.9f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        AddMonster(level, id, road, lane, fraction, lanes);
    }
    step();
    for (GameLogic::Map::Unit::Tower* tower : built)
        BuyEverySkill(level, *tower);
    for (const auto& ref : level.Enemies)
        if (auto* monster = ref.Get())
            Toughen(*monster);
    // The barracks fill their halls, the shooting starts and the shots fill the air.
    for (int i = 0; i < 150; ++i) {
        step();
        for (const auto& ref : level.Soldiers)
            if (auto* soldier = ref.Get(); soldier != nullptr && soldier->maxHp < kToughness)
                Toughen(*soldier);
        if (auto* hero = level.getBattleHero(); hero != nullptr && hero->maxHp < kToughness)
            Toughen(*hero);
    }
}

inline bool IsBarracks(std::int32_t id) {
    return std::find(kBarracks.begin(), kBarracks.end(), id) != kBarracks.end();
}

// Thirty towers alone keep about a hundred effects in the air; a battle four times as busy is
// stood in for by extra shots of the same towers, each launched by the tower's own shot at the
// monster it aims at, until `inFlight` effects run (at most `perStep` shots a step).
class ShotTopUp {
public:
    explicit ShotTopUp(std::size_t inFlight, int perStep = 40) : inFlight_(inFlight), perStep_(perStep) {}

    void operator()(GameLogic::Game::Level& level) {
        const std::size_t towers = level.Towers.size();
        for (int shots = 0, tried = 0; shots < perStep_ && tried < static_cast<int>(towers) &&
                                       GameLogic::Control::EffectManager::effectCount() < inFlight_;
             ++tried) {
            next_ = (next_ + 1) % towers;
            auto* tower = level.Towers[next_].Get();
            if (tower == nullptr || tower->isDead || IsBarracks(tower->id))
                continue;
            auto* aim = tower->target.Get();
            if (aim == nullptr || aim->isDead)
                continue;
            tower->createAttackEffect(tower->minAttack, tower->DamageType, *tower, *aim);
            ++shots;
            tried = 0;
        }
    }

private:
    std::size_t inFlight_;
    int perStep_;
    std::size_t next_ = 0;
};

inline int LiveMonsters(const GameLogic::Game::Level& level) {
    return static_cast<int>(std::count_if(level.Enemies.begin(), level.Enemies.end(), [](const auto& ref) {
        return ref.Get() != nullptr && !ref.Get()->isDead;
    }));
}
inline int LiveSoldiers(const GameLogic::Game::Level& level) {
    return static_cast<int>(std::count_if(level.Soldiers.begin(), level.Soldiers.end(), [](const auto& ref) {
        return ref.Get() != nullptr && !ref.Get()->isDead;
    }));
}

}  // namespace HeavyBattle
