#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/math/Vector3.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

// The coin a killed monster drops: it flies from `startPos` to `endPos` (the world point under
// the battle screen's gold counter, GameGlobalData::goldCoinPos) at `speed` per step and rings
// one of the two coin sounds as it arrives. It only shows the gold; the level pays it.
class EffectGoldCoin final : public engine::Behaviour, public IEffect {
public:
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float speed = 0.33f;
    std::string path;
    // Steps of the flight, ceil(distance / speed); at least one.
    std::int32_t lifeFrameTime = 0;

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override { return !isRun; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("speed", &EffectGoldCoin::speed);
    }

protected:
    void OnDestroy() override { isDispose = true; }

    bool isRun = false;
    std::int32_t currentFrame = 0;
    engine::Vector3 distance;

private:
    bool isDispose = false;
};

}  // namespace GameLogic::Map::Unit
