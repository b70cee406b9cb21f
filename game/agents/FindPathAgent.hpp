#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace GameLogic::Game {

// Walks a monster along its lane, ground points (world x, world z) from index 0 upward, one
// step per logic step at a fixed height. A plain object owned by its monster.
class FindPathAgent final {
public:
    FindPathAgent() = default;

    // The lane; never changed by the agent. Must not be empty while the agent moves.
    std::vector<engine::Vector2> Path;
    // The monster's transform.
    engine::Ref<engine::Transform> target;
    // World units per logic step; below 0 counts as 0.
    float speed = 0.0f;
    // The height the unit walks at: 0, or 6 for flyers.
    float y = 0.0f;

    // Switches moving on: with `reset` from the lane's start, otherwise from the point found
    // for the unit's position (findNode), keeping an earlier arrival.
    void StartMove(bool reset);
    void StopMove() { _running = false; }
    // One step along the lane while running and not at its end.
    void Moving();

    // The point aimed at, (x, y, z), or the last one once past the end.
    engine::Vector3 getTargetPos();
    // The index at which a unit at `pos` resumes; -1 for an empty path.
    std::int32_t findNode(const engine::Vector3& pos) const;
    static engine::Vector3 distance(const engine::Vector2& point, const engine::Vector3& pos);

    bool Running() const { return _running; }
    bool IsFinish() const { return _isFinish; }
    std::int32_t currentIndex() const { return _currentIndex; }

private:
    bool _running = false;
    bool _isFinish = false;
    std::int32_t _currentIndex = 0;
    engine::Vector3 _currentPos;
};

}  // namespace GameLogic::Game
