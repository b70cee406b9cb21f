/*
 * Accumulates an angle and rebuilds the whole local rotation from it, so any other rotation set on
 * the object is overwritten.
 */
#include "game/scenery/Sky.hpp"

#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"

namespace GameLogic::Game {

void Sky::Update() {
    // At the default -0.03 a full turn takes 12000 frames.
    startY += speed;
    transform().SetLocalRotation(engine::Quaternion::AngleAxis(startY, engine::Vector3::up));
}

}  // namespace GameLogic::Game
