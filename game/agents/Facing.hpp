#pragma once

#include "engine/core/Transform.hpp"
#include "engine/math/Vector3.hpp"

namespace GameLogic::Game {

// Turns `t` to look along `direction` with world up as up. A direction without a ground part
// (zero, straight up or down, or not finite) keeps the rotation: a look rotation there is
// undefined, and the first step of a unit standing on its first lane point would be one.
void FaceToward(engine::Transform& t, const engine::Vector3& direction);

}  // namespace GameLogic::Game
