#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/math/Vector3.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

// A coin's flight: from `startPos` to `endPos` at `speed` per step, ringing one of the two coin
// sounds as it arrives. It only shows the gold; the level pays it.
class FlyingCoin : public engine::Behaviour, public IEffect {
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

protected:
    FlyingCoin() = default;

    template <class T, class Fields>
    static void DeclareCoinFields(Fields& fields) {
        fields.Add("speed", static_cast<float T::*>(&FlyingCoin::speed));
    }

    void OnDestroy() override { isDispose = true; }

    bool isRun = false;
    std::int32_t currentFrame = 0;
    engine::Vector3 distance;
    bool isDispose = false;
};

// The coin a killed monster drops, flying to the world point under the battle screen's gold
// counter (GameGlobalData::goldCoinPos).
class EffectGoldCoin final : public FlyingCoin {
public:
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareCoinFields<EffectGoldCoin>(fields);
    }
};

// A monster's debris: the coin's twin in flight and sound, for templates that want it.
class EffectMonsterrDebris final : public FlyingCoin {
public:
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareCoinFields<EffectMonsterrDebris>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
