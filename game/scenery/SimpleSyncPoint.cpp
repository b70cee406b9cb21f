/*
 * Copies position only: rotation and scale stay the object's own, and the offset is not turned
 * with the target.
 */
#include "game/scenery/SimpleSyncPoint.hpp"

namespace GameLogic::Game {

void SimpleSyncPoint::Sync() {
    if (const engine::Transform* followed = target.Get())
        transform().SetPosition(followed->position() + offset);
}

}  // namespace GameLogic::Game
