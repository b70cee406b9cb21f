#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;

// The acid stream: a particle jet that turns to its target every step, its particles thrown
// between 1 unit a second and the target's distance, and the damage at the end of its 60
// steps. It stops, with no damage, as soon as its target is gone.
class EffectFireLineA final : public engine::Behaviour, public IEffect {
public:
    static constexpr std::int32_t kLife = 60;

    engine::Ref<GameEntity> enemy;
    engine::Ref<GameEntity> self;
    std::string path;
    double damage = 0.0;
    std::int32_t damageType = 0;
    engine::Ref<engine::ParticleSystem> ps;

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("ps", &EffectFireLineA::ps);
    }

protected:
    void OnDestroy() override { isDispose = true; }

private:
    void Aim(const GameEntity& target);

    std::int32_t currentFrame = 0;
    bool isRun = false;
    bool isDispose = false;
};

}  // namespace GameLogic::Map::Unit
