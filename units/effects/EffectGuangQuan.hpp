#pragma once

#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The ring of light under a tower that an element link strengthens, in the colour of the link's
// kind. Like the link line it lasts its layout and never ends by itself.
class EffectGuangQuan final : public BaseEffect {
public:
    engine::Ref<engine::ParticleSystem> ps;
    // The ring's band (a closed line round the tower), tinted with the same colour so the ring
    // reads at a glance between the particles; optional.
    engine::Ref<engine::LineRenderer> band;
    engine::Color color = engine::Color::white;

    void Play() override;
    void OnFrameUpdate() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("ps", &EffectGuangQuan::ps).Add("band", &EffectGuangQuan::band);
    }
};

}  // namespace GameLogic::Map::Unit
