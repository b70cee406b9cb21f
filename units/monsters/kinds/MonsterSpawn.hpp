#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace GameLogic::Map::Unit {

class Enemy;

// How a monster brings another into the battle, as a wave does: made from its row's template,
// on a lane drawn among the lanes of the parent's road, filed with the level's monsters (so the
// battle is not won while it lives). Nothing is made when the parent has no level or its road
// has no lane to walk.
struct MonsterSpawn final {
    MonsterSpawn() = delete;

    // A lane of the parent's road, drawn uniformly; none when the road index is outside the
    // level's roads or the drawn lane has no points.
    static const std::vector<engine::Vector2>* DrawLane(const Enemy& parent);
    // A monster of `id` at `at` on `lane`, filed with the parent's level; none without a level.
    static Enemy* Spawn(Enemy& parent, std::int32_t id, const std::vector<engine::Vector2>& lane,
                        const engine::Vector3& at);
};

}  // namespace GameLogic::Map::Unit
