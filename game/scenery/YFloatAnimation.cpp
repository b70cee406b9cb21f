#include "game/scenery/YFloatAnimation.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/math/Mathf.hpp"

namespace GameLogic::Game {

void YFloatAnimation::Update() {
    // A period or a height of zero (or less) would make the remainder or the ping-pong
    // undefined and send the object to NaN; such an animation rests at its base height.
    if (lifeFrame > 0.0f)
        _time = std::fmod(_time + speed, lifeFrame);
    engine::Vector3 position = transform().position();
    position.y = y + (distance > 0.0f ? engine::Mathf::PingPong(_time, distance) : 0.0f);
    transform().SetPosition(position);
}

}  // namespace GameLogic::Game
