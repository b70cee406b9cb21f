/*
 * Sets up a battle with a hand-written layout of seven tower bases, three waves and one straight
 * road, then runs the base Init for map 1 on top of it. The base replaces the gold, life, tower
 * limits and road with the record's, and appends the record's bases and waves to those laid down
 * here.
 */
#include "game/level/Level1.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/level/Wave.hpp"

namespace GameLogic::Game {

namespace {

// Filled by position in the wave lists below, so the field order matters: {1003, 1, 30, 30, 0, -1,
// true} is one boss of id 1003 with interval 30 and delay 30 on road 0, lane -1.
struct TestEntry {
    std::int32_t monsterId;
    std::int32_t count;
    std::int32_t interval;
    std::int32_t delay;
    std::int32_t road;
    std::int32_t lane;
    bool boss;
};

GameLib::Data::WaveConfig TestWave(std::initializer_list<TestEntry> entries) {
    GameLib::Data::WaveConfig wave;
    // A delay above 0 makes each test wave open a group of its own instead of joining the one
    // before.
    wave.set_Delay(1);
    for (const TestEntry& e : entries) {
        GameLib::Data::WaveMonster& monster = wave.Monsters().emplace_back();
        monster.set_MonsterId(e.monsterId);
        monster.set_MonsterNum(e.count);
        monster.set_Interval(e.interval);
        monster.set_Delay(e.delay);
        monster.set_X(e.road);
        monster.set_Y(e.lane);
        monster.set_IsBoss(e.boss);
    }
    return wave;
}

// The test layout's own road. The map's roads replace it when the base level is built, so it
// never carries a monster; it is laid down only so that the layout is whole before that.
Way TestRoad() {
    constexpr int kPoints = 40;
    const engine::Vector2 from(23.0f, -20.0f);
    const engine::Vector2 to(-37.0f, 21.0f);
    Way way;
    for (int lane = 0; lane < 3; ++lane) {
        Waypoint& waypoint = way.wayPoints.emplace_back();
        const engine::Vector2 offset(0.0f, static_cast<float>(lane - 1));
        for (int i = 0; i < kPoints; ++i) {
            // Dividing by 39 rather than 40 puts the last point exactly on the end: i = 0 gives t
            // = 0 and i = 39 gives t = 1. The three lanes are shifted by -1, 0 and 1 in y, so lane
            // 0 starts at (23, -21).
            const float t = static_cast<float>(i) / static_cast<float>(kPoints - 1);
            waypoint.points.push_back(from + (to - from) * t + offset);
        }
    }
    return way;
}

}  // namespace

void Level1::Init() {
    gold = 23000;
    // The base Init looks up its map record by this id, so it must be set before that call.
    id = 1;
    life = 20;
    limitTowerLv = 1;
    limitTowerIDs = {10011, 10051};

    // Only the tower positions are filled in, as buildTowerHolders reads nothing else from the
    // record.
    GameLib::Data::MapData layout;
    for (const auto& [x, y] : std::array<std::array<float, 2>, 7>{{{23.2849f, -14.45963f},
                                                                 {13.71638f, -7.76167f},
                                                                 {8.671144f, 6.15621f},
                                                                 {-3.246026f, 6.852086f},
                                                                 {-13.77141f, -0.1068231f},
                                                                 {-18.9906f, 16.59461f},
                                                                 {19.33f, -5.36f}}}) {
        GameLib::Data::Point& point = layout.TowerPos().emplace_back();
        point.set_X(x);
        point.set_Y(y);
    }
    buildTowerHolders(layout);

    // Pushed before the base Init, so these waves take indices 0 to 2 and play ahead of the
    // record's.
    Waves.push_back(std::make_unique<GameLogic::Map::Unit::Wave>(
        TestWave({{1001, 30, 30, 0, 0, -1, false}, {1001, 30, 30, 0, 0, 1, false}}), *this));
    Waves.push_back(std::make_unique<GameLogic::Map::Unit::Wave>(
        TestWave({{1001, 40, 30, 0, 0, -1, false}, {1001, 40, 30, 0, 0, -1, false}}), *this));
    Waves.push_back(std::make_unique<GameLogic::Map::Unit::Wave>(
        TestWave({{1001, 50, 30, 0, 0, -1, false},
                  {1001, 50, 30, 0, 0, -1, false},
                  {1003, 1, 30, 30, 0, -1, true}}),
        *this));

    Ways = {TestRoad()};
    // The base unlocks only monsters named in the record's waves, so those of the test waves are
    // unlocked by hand.
    GameLogic::Data::GameGlobalData::unlockMonster(1001);
    GameLogic::Data::GameGlobalData::unlockMonster(1003);

    // Must stay last: it counts the wave groups over the whole list, test waves included, and
    // opens the schedule.
    Level::Init();
}

}  // namespace GameLogic::Game
