#pragma once

#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The killing sword of item 1003: when it starts it sends a line to every tower of the battle;
// when its life (set by the item) is over it ends and its callback blesses the towers.
class EffectShaLuJian final : public BaseEffect {
public:
    static constexpr float kLineHeight = 5.0f;

    void Play() override;
    void OnFrameUpdate() override;
};

}  // namespace GameLogic::Map::Unit
