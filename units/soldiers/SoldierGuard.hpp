#pragma once

#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Map::Unit {

// The life of a summoned guard in logic steps; the guard counts it itself.
class SoldierLifeTimer : public engine::Behaviour {
public:
    std::int32_t _lifeFrame = 0;
    std::int32_t _frame = 0;
    bool isOver = false;

    void Run(std::int32_t lifeFrame);
    void OnUpdateFrame();
};

// 1009, a guard of the summon-guards skill: melee, gone after its life of 600 steps.
class SoldierGuard : public Soldier {
public:
    static constexpr std::int32_t kLifeFrames = 600;

    engine::Ref<SoldierLifeTimer> _lifeTimer;

    void Init() override;
    void updateAttr() override;
    // The unit step, then the life count: the guard leaves in the step after its last.
    void OnFrameUpdate() override;
};

}  // namespace GameLogic::Map::Unit
