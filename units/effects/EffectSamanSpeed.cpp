/*
 * Plays a particle burst and counts its own steps until it ends.
 */
#include "units/effects/EffectSamanSpeed.hpp"

namespace GameLogic::Map::Unit {

void EffectSamanSpeed::Play() {
    BaseEffect::Play();
    totalFrame = kLife;
    if (engine::ParticleSystem* burst = ps.Get())
        burst->Play();
}

void EffectSamanSpeed::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    // The base step may already have ended the effect.
    if (!isRun)
        return;
    if (++currentFrame >= totalFrame)
        isRun = false;
}

}  // namespace GameLogic::Map::Unit
