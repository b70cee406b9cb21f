#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "game/scenery/UVAnimation.hpp"
#include "units/effects/HitCallBack.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

// The lightning of the active skill: the strike's sprite sheet plays at `startPos` with its
// thunder, and after kLife steps the skill's callback (its damage around the point) runs once,
// with no target, and the strike ends. A callback whose skill was freed meanwhile is dropped.
class EffectShanDian final : public engine::Behaviour, public IEffect {
public:
    static constexpr std::int32_t kLife = 24;

    engine::Ref<GameLogic::Game::UVAnimation> baozha;
    engine::Vector3 startPos;
    std::int32_t lifeFrameTime = 0;
    std::string path;
    HitCallBack callBack;

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override { return !isRun; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("baozha", &EffectShanDian::baozha);
    }

protected:
    void OnDestroy() override { isDispose = true; }

    std::int32_t currentFrame = 0;
    bool isRun = false;
    bool isDispose = false;
};

}  // namespace GameLogic::Map::Unit
