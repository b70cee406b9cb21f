#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector3.hpp"

namespace GameLogic::Game {

// Moves a hero or a soldier one step per logic step in a straight line toward a destination
// that its owner gives anew at every step. A plain object owned by its unit.
class MoveAgent {
public:
    MoveAgent() = default;
    virtual ~MoveAgent() = default;

    // The last destination given to Moving.
    engine::Vector3 destPos;
    // The unit's transform that the agent moves.
    engine::Ref<engine::Transform> target;
    // World units per logic step; below 0 counts as 0.
    float speed = 0.0f;

    // Switches moving on; with `restart` an earlier arrival is forgotten.
    virtual void StartMove(bool restart);
    // Switches moving off; the unit stays where it is.
    void StopMove() { _running = false; }
    // Stores `dest` and, while running and not arrived, makes one step toward it.
    virtual void Moving(const engine::Vector3& dest);

    bool Running() const { return _running; }
    bool IsFinish() const { return _isFinish; }

protected:
    bool _running = false;
    bool _isFinish = false;
};

}  // namespace GameLogic::Game
