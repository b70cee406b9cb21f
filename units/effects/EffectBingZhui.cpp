/*
 * Counts steps and strikes the unit once when the count reaches the life, or stops without a
 * strike if the unit is gone.
 */
#include "units/effects/EffectBingZhui.hpp"

#include <algorithm>

#include "units/base/GameEntity.hpp"
#include "units/effects/BaseEffect.hpp"
#include "units/effects/HomingFlight.hpp"
#include "units/effects/ReturnToPool.hpp"

namespace GameLogic::Map::Unit {

void EffectBingZhui::Play() {
    currentFrame = 0;
    isDispose = false;
    isRun = true;
}

void EffectBingZhui::OnFrameUpdate() {
    if (!isRun)
        return;
    GameEntity* unit = enemy.Get();
    if (IsGone(unit)) {
        isRun = false;
        return;
    }
    // A life of -5 becomes 1, so the first count already reaches it; the upper bound makes a huge
    // value strike as well.
    const std::int32_t life = std::clamp(lifeFrameTime, 1, BaseEffect::kLongestLife);
    if (++currentFrame < life)
        return;
    isRun = false;
    unit->SetDamage(damage, damageType, 0);
}

void EffectBingZhui::Release() {
    if (ReturnToPool(gameObject(), path, isDispose, isRun))
        enemy.Reset();
}

}  // namespace GameLogic::Map::Unit
