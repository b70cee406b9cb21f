#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;

// The heal: a sparkle that stays on the unit for 30 steps and then heals it by `damage`, never
// above its maximum. A unit that dies meanwhile is not healed and the sparkle ends with it.
class EffectAddHp final : public engine::Behaviour, public IEffect {
public:
    static constexpr std::int32_t kLife = 30;

    std::string path;
    // The amount healed.
    double damage = 0.0;
    std::int32_t damageType = 0;
    engine::Ref<GameEntity> enemy;
    engine::Ref<GameEntity> self;
    engine::Ref<engine::ParticleSystem> ps;
    std::int32_t lifeFrameTime = 0;

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("ps", &EffectAddHp::ps);
    }

protected:
    void OnDestroy() override { isDispose = true; }

    bool isRun = false;
    std::int32_t currentFrame = 0;
    bool isDispose = false;

private:
    void FollowUnit();
};

}  // namespace GameLogic::Map::Unit
