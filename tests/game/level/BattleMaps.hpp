#pragma once

#include <cstdint>
#include <vector>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

namespace LevelTest {

inline GameLib::Data::Point P(float x, float y) {
    GameLib::Data::Point point;
    point.set_X(x);
    point.set_Y(y);
    return point;
}

// A straight road along x from `fromX` to `toX` at depth `z`: three lanes 1 apart (lane 1 the
// centre) of `points` points each, and its ribbon's two control points.
inline GameLib::Data::Road StraightRoad(float fromX, float toX, float z, int points = 5) {
    GameLib::Data::Road road;
    for (int lane = 0; lane < 3; ++lane) {
        GameLib::Data::Waypoints& waypoints = road.Waypoints().emplace_back();
        for (int i = 0; i < points; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(points - 1);
            waypoints.Points().push_back(P(fromX + (toX - fromX) * t, z + static_cast<float>(lane - 1)));
        }
    }
    road.Curve().push_back(P(fromX, z));
    road.Curve().push_back(P(toX, z));
    return road;
}

// A road that winds back and forth across the field at depth `z`: `crossings` runs of 70 units
// between x -30 and 40, each `rise` deeper than the last, three lanes 0.2 apart. Long enough that
// the benches' monsters never reach its end.
inline GameLib::Data::Road WindingRoad(float z, int crossings, float rise) {
    GameLib::Data::Road road;
    for (int lane = 0; lane < 3; ++lane) {
        GameLib::Data::Waypoints& waypoints = road.Waypoints().emplace_back();
        for (int k = 0; k <= crossings; ++k)
            waypoints.Points().push_back(
                P(k % 2 == 0 ? -30.0f : 40.0f,
                  z + static_cast<float>(k) * rise + static_cast<float>(lane - 1) * 0.2f));
    }
    road.Curve().push_back(P(-30.0f, z));
    road.Curve().push_back(P(40.0f, z));
    return road;
}

struct Entry {
    std::int32_t monsterId = 1001;
    std::int32_t monsterNum = 1;
    std::int32_t interval = 30;
    std::int32_t delay = 0;
    bool isBoss = false;
    std::int32_t x = 0;
    std::int32_t y = 1;
};

inline GameLib::Data::WaveConfig WaveOf(std::int32_t delay, const std::vector<Entry>& entries) {
    GameLib::Data::WaveConfig wave;
    wave.set_Delay(delay);
    for (const Entry& e : entries) {
        GameLib::Data::WaveMonster& m = wave.Monsters().emplace_back();
        m.set_MonsterId(e.monsterId);
        m.set_MonsterNum(e.monsterNum);
        m.set_Interval(e.interval);
        m.set_Delay(e.delay);
        m.set_IsBoss(e.isBoss);
        m.set_X(e.x);
        m.set_Y(e.y);
    }
    return wave;
}

// A playable map: one road, two tower bases, one wave of one monster `monsterId`.
inline GameLib::Data::MapData PlayableMap(std::int32_t id, std::int32_t monsterId = 1001) {
    GameLib::Data::MapData map;
    map.set_Id(id);
    map.set_Gold(100);
    map.set_Life(20);
    map.set_LimitTowerLv(3);
    map.Road().push_back(StraightRoad(-20.0f, 20.0f, 0.0f));
    map.TowerPos().push_back(P(0.0f, 4.0f));
    map.TowerPos().push_back(P(5.0f, -4.0f));
    map.mutable_Waves().Data().push_back(WaveOf(1, {{.monsterId = monsterId}}));
    return map;
}

}  // namespace LevelTest
