/*
 * Draws a segment that shoots from the sword to a tower: the head, endPos, advances first, and
 * once it arrives the tail, startPos, catches up. Play derives the life in steps from distance and
 * speed, and the line is over when that runs out or the tower is gone. The object itself is not
 * moved here, only the two drawn points.
 */
#include "units/items/EffectShaLuJianLine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.hpp"
#include "engine/core/GameObject.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/HomingFlight.hpp"
#include "units/effects/ReturnToPool.hpp"

namespace GameLogic::Map::Unit {

void EffectShaLuJianLine::Play() {
    currentFrame = 0;
    isRun = true;
    isDispose = false;
    startPos = endPos = transform().position();
    const GameEntity* tower = enemy.Get();
    const float length = IsGone(tower) ? 0.0f : (tower->transform().position() - startPos).magnitude();
    // A distance of 12 at speed 0.5 gives 24 steps. A speed of zero or a missing tower gives 0,
    // which is raised to 1 below.
    const float frames = speed > 0.0f ? std::trunc(length / speed) : 0.0f;
    // The limit is tested before the cast, since converting a float too large for the integer type
    // is undefined.
    lifeFrameTime = frames >= static_cast<float>(std::numeric_limits<std::int32_t>::max())
                        ? std::numeric_limits<std::int32_t>::max()
                        : std::max(1, static_cast<std::int32_t>(frames));
    Draw();
}

bool EffectShaLuJianLine::GetIsOver() const {
    return !isRun || IsGone(enemy.Get());
}

void EffectShaLuJianLine::OnFrameUpdate() {
    if (GetIsOver())
        return;
    const engine::Vector3 from = transform().position();
    const engine::Vector3 aim = enemy->transform().position();
    const engine::Vector3 direction = (aim - from).normalized();
    if ((aim - endPos).magnitude() > 2.0f * speed) {
        endPos = endPos + direction * kStepLength;
    } else {
        // The head now sticks to the tower. The tail moves one kStepLength at a time and lands
        // exactly on the target when no more than that is left, so it cannot overshoot.
        endPos = aim;
        const float left = (aim - startPos).magnitude();
        startPos = left <= kStepLength ? aim : startPos + direction * kStepLength;
    }
    Draw();
    if (++currentFrame >= lifeFrameTime)
        isRun = false;
}

void EffectShaLuJianLine::Draw() {
    if (engine::LineRenderer* line = lr.Get()) {
        line->SetUseWorldSpace(true);
        line->SetPositions({startPos, endPos});
    }
}

void EffectShaLuJianLine::Release() {
    // The references are dropped only when ReturnToPool reports success.
    if (!ReturnToPool(gameObject(), path, isDispose, isRun))
        return;
    enemy.Reset();
    self.Reset();
}

}  // namespace GameLogic::Map::Unit
