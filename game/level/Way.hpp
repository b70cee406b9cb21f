#pragma once

#include <vector>

#include "engine/math/Vector2.hpp"

namespace GameLogic::Game {

// One lane of a road: ground points (x, 0, y) from the monsters' start (point 0) to the castle.
class Waypoint final {
public:
    std::vector<engine::Vector2> points;
};

// One road of a battle: its lanes in the map's order (the map editor writes three, lane 1 the
// centre).
class Way final {
public:
    std::vector<Waypoint> wayPoints;
};

}  // namespace GameLogic::Game
