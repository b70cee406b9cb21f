#pragma once

#include <cstdint>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {
class Transform;
}

namespace GameLogic::Map::Unit {

class GameEntity;

// The flight every homing projectile shares: `speed` world units per logic step towards the
// target's current position, for at most a life counted from the launch distance.
//
// Every flight ends. A life is never "unlimited": a shot launched within one step of its target
// gets one step. A target that dies or is destroyed in flight is not followed any more: the shot
// flies on to where the target was last seen and ends there without a hit.
class HomingFlight {
public:
    enum class Step {
        Flying,
        Hit,   // arrived at a live target (or its life ran out while it still lives)
        Lost,  // reached the last place of a target that is gone
    };

    // Starts from `from` towards `target`: the life is trunc(distance / speed), at least 1.
    // A speed of 0 or less cannot move the shot: it gets one step and hits where it is.
    // With `strictArrival` a shot arrives only when nearer than a step, not at exactly one.
    void Start(const engine::Vector3& from, GameEntity* target, float speed, bool strictArrival = false);
    // One logic step of the shot's own transform.
    Step Advance(engine::Transform& shot);

    bool lost() const { return lost_; }
    // The live target or null once it is gone.
    GameEntity* target() const;
    const engine::Vector3& lastAim() const { return lastAim_; }

    std::int32_t lifeFrameTime = 0;
    std::int32_t currentFrame = 0;
    engine::Vector3 distance;

private:
    engine::Ref<GameEntity> target_;
    engine::Vector3 lastAim_;
    float speed_ = 0.0f;
    bool strict_ = false;
    bool lost_ = false;
};

// Whether `unit` is gone from the battle for an effect: null, destroyed or dead.
bool IsGone(const GameEntity* unit);

}  // namespace GameLogic::Map::Unit
