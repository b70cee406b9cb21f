#pragma once

#include <cstdint>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The dragons' breath: a flame jet that turns to `target` every step, its particles thrown as
// far as the target is, and the damage at the end of its 30 steps. It goes out, with no damage,
// as soon as its target is gone.
class EffectFeiLongPenHuo final : public BaseEffect {
public:
    static constexpr std::int32_t kLife = 30;

    engine::Ref<engine::ParticleSystem> ps;
    double damage = 0.0;
    std::int32_t damageType = 0;
    float speed = 0.5f;

    void Play() override;
    void OnFrameUpdate() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("ps", &EffectFeiLongPenHuo::ps).Add("speed", &EffectFeiLongPenHuo::speed);
    }

private:
    void Aim(const GameEntity& unit);

    engine::Vector3 distance;
};

}  // namespace GameLogic::Map::Unit
