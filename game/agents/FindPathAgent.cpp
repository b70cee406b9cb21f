/*
 * Steps a transform toward the lane point at _currentIndex, one step for each call of Moving.
 * StartMove chooses that index, Moving advances it, and reaching the last point sets _isFinish,
 * after which Moving does nothing until a start with reset. Lane points are flat: their y is world
 * z, while the height comes from the agent's own y.
 */
#include "game/agents/FindPathAgent.hpp"

#include <algorithm>

#include "game/agents/Facing.hpp"

namespace GameLogic::Game {

namespace {

float groundDistance(const engine::Vector2& point, const engine::Vector3& pos) {
    return FindPathAgent::distance(point, pos).magnitude();
}

}  // namespace

engine::Vector3 FindPathAgent::distance(const engine::Vector2& point, const engine::Vector3& pos) {
    return {point.x - pos.x, 0.0f, point.y - pos.z};
}

void FindPathAgent::StartMove(bool reset) {
    _running = true;
    if (reset) {
        _isFinish = false;
        _currentIndex = 0;
    } else if (const engine::Transform* t = target.Get()) {
        // findNode returns -1 for an empty path, which is raised to 0 here.
        _currentIndex = std::max(findNode(t->position()), 0);
    }
}

void FindPathAgent::Moving() {
    engine::Transform* t = target.Get();
    if (!_running || _isFinish || t == nullptr || Path.empty())
        return;
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(_currentIndex, 0)), Path.size() - 1);
    const engine::Vector2 p = Path[index];
    const engine::Vector3 position = t->position();
    const engine::Vector3 d = distance(p, position);
    const float step = std::max(speed, 0.0f);
    // Looks at (P.x, y, P.y): the ground offset plus the climb to the walking height.
    FaceToward(*t, {d.x, y - position.y, d.z});
    const engine::Vector3 n = d.normalized();
    t->SetPosition({position.x + step * n.x, y, position.z + step * n.z});
    // d was measured before the step, so a point closer than one step counts as reached. At speed
    // 0.5 and distance 0.4 the index advances and the 0.1 overshoot stays; only the last point
    // snaps the position.
    if (d.magnitude() < step) {
        ++_currentIndex;
        if (_currentIndex >= static_cast<std::int32_t>(Path.size())) {
            _isFinish = true;
            t->SetPosition({p.x, y, p.y});
        }
    }
}

engine::Vector3 FindPathAgent::getTargetPos() {
    if (Path.empty())
        return _currentPos;
    // After arrival the index equals Path.size(), so it is held to the last point: with 5 points,
    // 5 becomes 4.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(_currentIndex, 0)), Path.size() - 1);
    _currentPos = {Path[index].x, y, Path[index].y};
    return _currentPos;
}

std::int32_t FindPathAgent::findNode(const engine::Vector3& pos) const {
    std::int32_t nearest = -1;
    float best = 100000000.0f;
    for (std::size_t i = 0; i < Path.size(); ++i) {
        const float dist = groundDistance(Path[i], pos);
        if (dist < best) {
            best = dist;
            nearest = static_cast<std::int32_t>(i);
        }
    }
    if (nearest < 0 || nearest == static_cast<std::int32_t>(Path.size()) - 1)
        return nearest;
    const engine::Vector2 here = Path[static_cast<std::size_t>(nearest)];
    const engine::Vector2 next = Path[static_cast<std::size_t>(nearest) + 1];
    // Avoids walking back to a point already passed. With points at 0 and 10, a unit at 3 is 7
    // from the next, less than 10, and resumes at 1; a unit at -2 is 12 away and keeps 0.
    const float between = (next - here).magnitude();
    return groundDistance(next, pos) < between ? nearest + 1 : nearest;
}

}  // namespace GameLogic::Game
