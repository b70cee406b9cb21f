#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "game/agents/MoveAgent.hpp"
#include "game/level/Way.hpp"

namespace GameLogic::Game {

// A MoveAgent that keeps to the level's lanes: toward a destination it walks to the lane point
// nearest to it, along the lane to the point nearest to the destination and from there to the
// destination, on whichever lane makes that shortest. It plans the route afresh whenever the
// destination has moved by more than one step since the last plan. With no lanes (or only
// empty ones) it goes straight, as a MoveAgent does.
class WayFindPathAgent final : public MoveAgent {
public:
    WayFindPathAgent() = default;

    // The level's roads (its Ways), set by the owner; lane points are (world x, world z).
    std::vector<Way> ways;

    // Forgets the route too: the next step plans from where the unit stands.
    void StartMove(bool restart) override;
    void Moving(const engine::Vector3& dest) override;

    // The points still to walk to, the destination last; empty before the first plan.
    const std::vector<engine::Vector3>& route() const { return _route; }

private:
    // The route from `from` to `dest`, as described above; lane points take dest's height.
    void plan(const engine::Vector3& from, const engine::Vector3& dest);

    std::vector<engine::Vector3> _route;
    std::size_t _next = 0;
    engine::Vector3 _plannedFor;
};

}  // namespace GameLogic::Game
