#include "units/effects/EffectFireLine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/ReturnToPool.hpp"
#include "units/effects/HomingFlight.hpp"

namespace GameLogic::Map::Unit {

void EffectFireLine::Play() {
    currentFrame = 0;
    isRun = true;
    isDispose = false;
    startPos = endPos = transform().position();
    const GameEntity* target = enemy.Get();
    const float length = IsGone(target) ? 0.0f : (target->transform().position() - startPos).magnitude();
    const float frames = speed > 0.0f ? std::trunc(length / speed) : 0.0f;
    lifeFrameTime = frames >= static_cast<float>(std::numeric_limits<std::int32_t>::max())
                        ? std::numeric_limits<std::int32_t>::max()
                        : std::max(1, static_cast<std::int32_t>(frames));
    Draw();
}

bool EffectFireLine::GetIsOver() const {
    return !isRun || IsGone(enemy.Get());
}

void EffectFireLine::OnFrameUpdate() {
    if (GetIsOver())
        return;
    GameEntity& target = *enemy.Get();
    const engine::Vector3 muzzle = transform().position();
    const engine::Vector3 aim = target.transform().position();
    const engine::Vector3 direction = (aim - muzzle).normalized();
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
        isRun = false;
        target.SetDamage(damage, damageType, 0);
    }
}

void EffectFireLine::Draw() {
    if (engine::LineRenderer* line = lr.Get()) {
        line->SetUseWorldSpace(true);
        line->SetPositions({startPos, endPos});
    }
}

void EffectFireLine::Release() {
    if (!ReturnToPool(gameObject(), path, isDispose, isRun))
        return;
    enemy.Reset();
    self.Reset();
}

}  // namespace GameLogic::Map::Unit
