#include "game/scenery/YRotationAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace GameLogic::Game {

void YRotationAnimation::Start() {
    speed = 1.0f / lifeFrame;
}

void YRotationAnimation::Update() {
    delay += gameObject().world().time().deltaTime();
    // A step of no time (a lifeFrame of zero or less) would turn forever within one frame;
    // such an animation does not turn.
    if (!(speed > 0.0f))
        return;
    float turn = 0.0f;
    while (delay > speed) {
        delay -= speed;
        turn += angle;
    }
    if (turn != 0.0f)
        transform().Rotate(engine::Vector3(0.0f, turn, 0.0f));
}

}  // namespace GameLogic::Game
