/*
 * Moves a shot towards a unit by a fixed step per call and reports how the flight ends. Start
 * fixes the first aim and the life. Each Advance then refreshes the aim while the target lives,
 * tests for arrival, and only then moves the transform. Once the target is gone the aim stays
 * frozen until the next Start, and the flight can end only as Lost.
 */
#include "units/effects/HomingFlight.hpp"

#include <cmath>
#include <limits>

#include "engine/core/Transform.hpp"
#include "units/base/GameEntity.hpp"

namespace GameLogic::Map::Unit {

bool IsGone(const GameEntity* unit) {
    return unit == nullptr || unit->isDead;
}

namespace {

// The limit is tested before the cast because converting a float beyond the int32 range is
// undefined. Length 10 at speed 3 gives 3 steps; length 2 at speed 3 truncates to 0 and gives 1.
std::int32_t LifeFor(float length, float speed) {
    if (!(speed > 0.0f))
        return 1;
    const float frames = std::trunc(length / speed);
    if (frames >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return frames < 1.0f ? 1 : static_cast<std::int32_t>(frames);
}

}  // namespace

void HomingFlight::Start(const engine::Vector3& from, GameEntity* target, float speed, bool strictArrival) {
    target_ = target;
    speed_ = speed;
    strict_ = strictArrival;
    currentFrame = 0;
    // With the target already gone the aim is the launch point, so a shot standing there ends as
    // Lost in its first step.
    lost_ = IsGone(target);
    lastAim_ = lost_ ? from : target->transform().position();
    distance = lastAim_ - from;
    lifeFrameTime = LifeFor(distance.magnitude(), speed);
}

GameEntity* HomingFlight::target() const {
    GameEntity* unit = target_.Get();
    return IsGone(unit) ? nullptr : unit;
}

HomingFlight::Step HomingFlight::Advance(engine::Transform& shot) {
    ++currentFrame;
    if (!lost_) {
        if (GameEntity* unit = target())
            lastAim_ = unit->transform().position();
        else
            lost_ = true;
    }
    const engine::Vector3 position = shot.position();
    distance = lastAim_ - position;
    // A lost shot ignores its life: it is at most its launch distance from the last place and
    // moves a full step each time, so it still ends.
    const bool lifeOver = !lost_ && currentFrame >= lifeFrameTime;
    const float length = distance.magnitude();
    if ((strict_ ? length < speed_ : length <= speed_) || !(speed_ > 0.0f)) {
        if (lost_)
            shot.SetPosition(lastAim_);
        return lost_ ? Step::Lost : Step::Hit;
    }
    if (lifeOver)
        return Step::Hit;
    const engine::Vector3 direction = distance.normalized();
    shot.LookAt(lastAim_);
    shot.SetPosition(position + direction * speed_);
    return Step::Flying;
}

}  // namespace GameLogic::Map::Unit
