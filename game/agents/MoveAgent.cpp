/*
 * Turns the target toward the destination and moves it by at most one step per call, so that a
 * walk ends exactly on the destination.
 */
#include "game/agents/MoveAgent.hpp"

#include <algorithm>

#include "game/agents/Facing.hpp"

namespace GameLogic::Game {

void MoveAgent::StartMove(bool restart) {
    _running = true;
    _isFinish = !restart;
}

void MoveAgent::Moving(const engine::Vector3& dest) {
    destPos = dest;
    engine::Transform* t = target.Get();
    if (!_running || _isFinish || t == nullptr)
        return;
    const float step = std::max(speed, 0.0f);
    const engine::Vector3 position = t->position();
    const engine::Vector3 d = dest - position;
    FaceToward(*t, d);
    t->SetPosition(position + d.normalized() * step);
    // With a step of 0.5 and 0.3 left, the move above overshoots by 0.2; the unit is then put back
    // on `dest`.
    if (d.magnitude() < step) {
        _isFinish = true;
        t->SetPosition(dest);
    }
}

}  // namespace GameLogic::Game
