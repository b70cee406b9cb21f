#pragma once

#include "units/effects/BaseEffectGuangQiu.hpp"

namespace GameLogic::Map::Unit {

// The poison bottle: it flies as the homing shot, never waits and never knocks back. On arrival
// it deals its damage and, when the target survives and carries no corrosion yet, corrodes it:
// the corrosion buff for 300 steps, a magic hit of `CorrosionDamage` every 100.
class EffectPoison final : public BaseEffectGuangQiu {
public:
    static constexpr std::int32_t kCorrosionBuffId = 1008;
    static constexpr std::int32_t kCorrosionDuration = 300;
    static constexpr std::int32_t kCorrosionInterval = 100;

    double CorrosionDamage = 0.0;

    void Play() override;

protected:
    void OnArrive(GameEntity& target) override;
};

}  // namespace GameLogic::Map::Unit
