/*
 * Draws a two-point line that grows from the effect's place to a unit, then calls Reached when its
 * counted steps are used up. Play derives the count from the launch distance; each step moves the
 * ends, redraws and counts. Losing the unit ends the line before that call.
 */
#include "units/effects/ReachingLine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/HomingFlight.hpp"
#include "units/effects/ReturnToPool.hpp"

namespace GameLogic::Map::Unit {

void ReachingLine::Play() {
    currentFrame = 0;
    isRun = true;
    isDispose = false;
    startPos = endPos = transform().position();
    const GameEntity* target = enemy.Get();
    const float length = IsGone(target) ? 0.0f : (target->transform().position() - startPos).magnitude();
    // A distance of 6 at speed 0.5 gives 12 steps; a unit already gone gives length 0, which is
    // raised to one step.
    const float frames = speed > 0.0f ? std::trunc(length / speed) : 0.0f;
    lifeFrameTime = frames >= static_cast<float>(std::numeric_limits<std::int32_t>::max())
                        ? std::numeric_limits<std::int32_t>::max()
                        : std::max(1, static_cast<std::int32_t>(frames));
    Draw();
}

bool ReachingLine::GetIsOver() const {
    return !isRun || IsGone(enemy.Get());
}

void ReachingLine::OnFrameUpdate() {
    if (GetIsOver())
        return;
    GameEntity& target = *enemy.Get();
    const engine::Vector3 from = transform().position();
    const engine::Vector3 aim = target.transform().position();
    const engine::Vector3 direction = (aim - from).normalized();
    // At speed 0.5 the head snaps to the unit once it is within 1.0, and the tail moves only in
    // steps where the head has snapped.
    if ((aim - endPos).magnitude() > 2.0f * speed) {
        endPos = endPos + direction * kStepLength;
    } else {
        endPos = aim;
        // The tail never passes the head.
        const float left = (aim - startPos).magnitude();
        startPos = left <= kStepLength ? aim : startPos + direction * kStepLength;
    }
    Draw();
    if (++currentFrame >= lifeFrameTime) {
        // Cleared before Reached runs, so GetIsOver already answers true inside it.
        isRun = false;
        Reached(target);
    }
}

void ReachingLine::Draw() {
    if (engine::LineRenderer* line = lr.Get()) {
        line->SetUseWorldSpace(true);
        line->SetPositions({startPos, endPos});
    }
}

void ReachingLine::Release() {
    if (!ReturnToPool(gameObject(), path, isDispose, isRun))
        return;
    enemy.Reset();
    self.Reset();
}

}  // namespace GameLogic::Map::Unit
