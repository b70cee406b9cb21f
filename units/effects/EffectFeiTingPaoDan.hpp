#pragma once

#include <cstdint>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "game/scenery/UVAnimation.hpp"
#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The airship's bomb: it has no target; it falls at `speed` per step to the ground below where
// it was dropped, explodes there with a boom, splashes the battle's soldiers within 3 units by
// distance with its own damage type, and ends 20 steps later.
class EffectFeiTingPaoDan final : public BaseEffect {
public:
    static constexpr float kSplashRadius = 3.0f;
    static constexpr std::int32_t kBlastSteps = 20;

    engine::Ref<engine::GameObject> paodan;
    engine::Ref<GameLogic::Game::UVAnimation> baozha;
    double damage = 0.0;
    std::int32_t damageType = 0;
    float speed = 1.0f;

    bool exploding() const { return _NextAnimation; }

    void Play() override;
    void OnFrameUpdate() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("paodan", &EffectFeiTingPaoDan::paodan)
            .Add("baozha", &EffectFeiTingPaoDan::baozha)
            .Add("speed", &EffectFeiTingPaoDan::speed);
    }

private:
    void Explode();

    engine::Vector3 _targetPos;
    bool _NextAnimation = false;
};

}  // namespace GameLogic::Map::Unit
