#pragma once

#include <cstdint>

#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The tower field of item 1002: for its life (set by the item, a minute) it slows every live
// monster of the battle that is not slowed by it yet, in a pass every kPassSteps steps; the
// first pass runs kPassSteps after it starts. Without a running battle it ends.
class EffectXuanHuangTa final : public BaseEffect {
public:
    static constexpr std::int32_t kPassSteps = 60;

    void Play() override;
    void OnFrameUpdate() override;

private:
    void SlowPass();

    std::int32_t num = 0;
};

}  // namespace GameLogic::Map::Unit
