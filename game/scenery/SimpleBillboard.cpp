/*
 * Reads the main camera afresh in each late update instead of keeping it, so a change of camera is
 * followed without further work.
 */
#include "game/scenery/SimpleBillboard.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace GameLogic::Game {

void SimpleBillboard::LateUpdate() {
    if (const engine::Camera* camera = engine::Camera::main())
        transform().LookAt(camera->transform().position(), engine::Vector3::up);
}

}  // namespace GameLogic::Game
