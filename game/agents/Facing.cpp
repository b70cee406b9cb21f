/*
 * Decides on the squared ground length, so no square root is needed.
 */
#include "game/agents/Facing.hpp"

#include <cmath>

#include "engine/math/Quaternion.hpp"

namespace GameLogic::Game {

void FaceToward(engine::Transform& t, const engine::Vector3& direction) {
    const float ground = direction.x * direction.x + direction.z * direction.z;
    // The negated comparison also rejects NaN; 1e-10 squared corresponds to a ground length of
    // 1e-5.
    if (!(ground >= 1e-10f) || !std::isfinite(ground) || !std::isfinite(direction.y))
        return;
    t.SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::up));
}

}  // namespace GameLogic::Game
