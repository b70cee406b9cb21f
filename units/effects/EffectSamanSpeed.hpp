#pragma once

#include <cstdint>

#include "engine/core/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The shaman's haste burst at its staff: particles for one second, then it ends. It follows
// nobody and needs no target.
class EffectSamanSpeed final : public BaseEffect {
public:
    static constexpr std::int32_t kLife = 30;

    engine::Ref<engine::ParticleSystem> ps;

    void Play() override;
    void OnFrameUpdate() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("ps", &EffectSamanSpeed::ps);
    }
};

}  // namespace GameLogic::Map::Unit
