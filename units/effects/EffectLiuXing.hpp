#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "game/scenery/UVAnimation.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

// The meteor of the player's skill: it falls from `startPos` to `endPos` at `speed` per step,
// strikes there once (explosion, sound, `callBack`, which deals the skill's damage) and ends
// 20 steps after its fall would have taken. It has no target and always strikes; `callBack`
// must hold what it needs, since nothing can free it in flight.
class EffectLiuXing final : public engine::Behaviour, public IEffect {
public:
    static constexpr std::int32_t kBlastSteps = 20;

    engine::Ref<engine::GameObject> paodan;
    engine::Ref<GameLogic::Game::UVAnimation> baozha;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    std::function<void()> callBack;
    std::string path;
    float speed = 0.33f;
    std::int32_t lifeFrameTime = 0;

    bool struck() const { return struck_; }

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override { return !isRun; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("paodan", &EffectLiuXing::paodan)
            .Add("baozha", &EffectLiuXing::baozha)
            .Add("speed", &EffectLiuXing::speed);
    }

protected:
    void OnDestroy() override { isDispose = true; }

    std::int32_t currentFrame = 0;
    engine::Vector3 distance;
    bool isRun = false;
    bool isDispose = false;

private:
    void Strike();

    bool struck_ = false;
};

}  // namespace GameLogic::Map::Unit
