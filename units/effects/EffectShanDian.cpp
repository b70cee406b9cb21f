/*
 * Plays a strike and counts down to one callback, then cleans up on its return to the pool.
 */
#include "units/effects/EffectShanDian.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/EffectParts.hpp"
#include "units/effects/ReturnToPool.hpp"

namespace GameLogic::Map::Unit {

void EffectShanDian::Play() {
    transform().SetPosition(startPos);
    lifeFrameTime = kLife;
    PlayBlast(baozha);
    currentFrame = 0;
    isDispose = false;
    isRun = true;
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::leiji);
}

void EffectShanDian::OnFrameUpdate() {
    if (!isRun)
        return;
    if (++currentFrame < lifeFrameTime)
        return;
    // Cleared first, so GetIsOver is already true while the callback runs.
    isRun = false;
    callBack(nullptr);
}

void EffectShanDian::Release() {
    // A refused return skips the clean-up below.
    if (!ReturnToPool(gameObject(), path, isDispose, isRun))
        return;
    HideBlast(baozha);
    // Keeps a pooled strike from holding the last skill's callback.
    callBack.Reset();
}

}  // namespace GameLogic::Map::Unit
