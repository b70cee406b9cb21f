#include "game/scenery/SimpleScale.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"

namespace GameLogic::Game {
namespace {

// An axis with no pulse keeps its size (the ping-pong over a length of 0 is undefined).
float Pulse(float t, float amount) {
    return amount > 0.0f ? engine::Mathf::PingPong(t, amount) : 0.0f;
}

}  // namespace

void SimpleScale::Start() {
    _scale = transform().localScale();
}

void SimpleScale::Update() {
    _delay += gameObject().world().time().deltaTime();
    if (_delay >= speed) {
        num += speed;
        _delay = 0.0f;
    }
    _local = _scale + engine::Vector3(Pulse(num, scaleX), Pulse(num, scaleY), Pulse(num, scaleZ));
    transform().SetLocalScale(_local);
}

}  // namespace GameLogic::Game
