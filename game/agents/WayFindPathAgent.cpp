#include "game/agents/WayFindPathAgent.hpp"

#include <algorithm>
#include <limits>

#include "game/agents/Facing.hpp"

namespace GameLogic::Game {

void WayFindPathAgent::StartMove(bool restart) {
    MoveAgent::StartMove(restart);
    _route.clear();
    _next = 0;
}

void WayFindPathAgent::Moving(const engine::Vector3& dest) {
    destPos = dest;
    engine::Transform* t = target.Get();
    if (!_running || _isFinish || t == nullptr)
        return;
    const float step = std::max(speed, 0.0f);
    const engine::Vector3 position = t->position();
    if (_route.empty() || (dest - _plannedFor).magnitude() > step)
        plan(position, dest);
    // A smaller move keeps the route and only shifts its end.
    _route.back() = dest;

    const engine::Vector3 aim = _route[_next];
    const bool last = _next + 1 == _route.size();
    const engine::Vector3 d = aim - position;
    FaceToward(*t, d);
    t->SetPosition(position + d.normalized() * step);
    if (d.magnitude() < step) {
        if (last) {
            _isFinish = true;
            t->SetPosition(aim);
        } else {
            // Like a monster at a lane point: no snap, the next step aims at the next point.
            ++_next;
        }
    }
}

namespace {

float Ground(const engine::Vector2& p, const engine::Vector3& pos) {
    return engine::Vector2(p.x - pos.x, p.y - pos.z).magnitude();
}

// The index of the point nearest to `pos` on the ground; of equally near points the first.
std::size_t Nearest(const std::vector<engine::Vector2>& lane, const engine::Vector3& pos) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < lane.size(); ++k)
        if (Ground(lane[k], pos) < Ground(lane[best], pos))
            best = k;
    return best;
}

}  // namespace

void WayFindPathAgent::plan(const engine::Vector3& from, const engine::Vector3& dest) {
    _plannedFor = dest;
    _route.clear();
    _next = 0;

    float best = std::numeric_limits<float>::infinity();
    const std::vector<engine::Vector2>* bestLane = nullptr;
    std::size_t bestIn = 0;
    std::size_t bestOut = 0;
    for (const Way& way : ways) {
        for (const Waypoint& lane : way.wayPoints) {
            const std::vector<engine::Vector2>& p = lane.points;
            if (p.empty())
                continue;
            std::size_t in = Nearest(p, from);
            const std::size_t out = Nearest(p, dest);
            // A unit already between its nearest point and the next one toward the exit goes
            // on to that next point rather than back.
            if (in != out) {
                const std::size_t ahead = out > in ? in + 1 : in - 1;
                if (Ground(p[ahead], from) < (p[ahead] - p[in]).magnitude())
                    in = ahead;
            }
            float along = 0.0f;
            for (std::size_t k = std::min(in, out); k < std::max(in, out); ++k)
                along += (p[k + 1] - p[k]).magnitude();
            const float cost = Ground(p[in], from) + along + Ground(p[out], dest);
            if (cost < best) {
                best = cost;
                bestLane = &p;
                bestIn = in;
                bestOut = out;
            }
        }
    }
    if (bestLane != nullptr) {
        // Lane points are on the ground; the unit walks them at its destination's height.
        const std::vector<engine::Vector2>& p = *bestLane;
        const auto at = [&dest](const engine::Vector2& q) { return engine::Vector3(q.x, dest.y, q.y); };
        if (bestIn <= bestOut)
            for (std::size_t k = bestIn; k <= bestOut; ++k)
                _route.push_back(at(p[k]));
        else
            for (std::size_t k = bestIn + 1; k-- > bestOut;)
                _route.push_back(at(p[k]));
    }
    _route.push_back(dest);
}

}  // namespace GameLogic::Game
