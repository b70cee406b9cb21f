#include "units/effects/EffectGuangQuan.hpp"

namespace GameLogic::Map::Unit {

void EffectGuangQuan::Play() {
    BaseEffect::Play();
    if (engine::ParticleSystem* particles = ps.Get()) {
        particles->startColor = color;
        particles->endColor = engine::Color(color.r, color.g, color.b, 0.0f);
        particles->Play();
    }
    if (engine::LineRenderer* line = band.Get())
        line->SetColor(color);
}

// Deliberately not the base step, which ends an effect after a minute: a ring lasts its layout.
void EffectGuangQuan::OnFrameUpdate() {}

}  // namespace GameLogic::Map::Unit
