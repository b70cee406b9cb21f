#pragma once

#include <cstdint>

#include "engine/core/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The dragons' fireball: it chases its target at `speed` per step, burns it on arrival and
// splashes the battle's soldiers within 5 units by distance (half-defence damage), then shows
// its explosion for 30 steps. A target gone before the hit ends it with nothing dealt.
class EffectFeiLongHuoQiu final : public BaseEffect {
public:
    static constexpr float kSplashRadius = 5.0f;
    static constexpr std::int32_t kBlastSteps = 30;

    engine::Ref<engine::ParticleSystem> paodan;
    engine::Ref<engine::ParticleSystem> baozha;
    double damage = 0.0;
    std::int32_t damageType = 0;
    float speed = 1.0f;

    bool exploding() const { return nextAni; }

    void Play() override;
    void OnFrameUpdate() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("paodan", &EffectFeiLongHuoQiu::paodan)
            .Add("baozha", &EffectFeiLongHuoQiu::baozha)
            .Add("speed", &EffectFeiLongHuoQiu::speed);
    }

private:
    void Hit(GameEntity& unit);

    bool nextAni = false;
};

}  // namespace GameLogic::Map::Unit
