#pragma once

#include <cstdint>

#include "units/heroes/goap/GoapAction.hpp"

namespace GameLogic::Map::Unit {

// The captain's two own actions, each spending its charge at its first step and lasting 30
// steps (the "skill1" animation).

// canSummon true -> SummonSoldier true: calls up to ten live idle soldiers of the level to the
// captain's side. Usable while the level has any soldier at all.
class HeroCaptainTenTalentSummonAction final : public GoapAction {
public:
    static constexpr std::int32_t kMaxCalled = 10;
    static constexpr std::int32_t kSteps = 30;

    HeroCaptainTenTalentSummonAction();

    bool _finish = false;
    std::int32_t _time = 0;

    void reset() override;
    bool isDone() override { return _finish; }
    bool checkProceduralPrecondition(engine::GameObject& agent, BlackBoard& bb) override;
    bool perform(engine::GameObject& agent, BlackBoard& bb) override;
    bool requiresInRange() override { return false; }
};

// canSoldierAsssault true -> SoldierAssault true: every live soldier within 5 of the captain
// without the assault buff gets it for 300 steps. Usable while such a soldier stands there.
class HeroCaptainTenAssaultAction final : public GoapAction {
public:
    static constexpr float kReach = 5.0f;
    static constexpr std::int32_t kBuffSteps = 300;
    static constexpr std::int32_t kSteps = 30;

    HeroCaptainTenAssaultAction();

    bool _finish = false;
    std::int32_t _time = 0;

    void reset() override;
    bool isDone() override { return _finish; }
    bool checkProceduralPrecondition(engine::GameObject& agent, BlackBoard& bb) override;
    bool perform(engine::GameObject& agent, BlackBoard& bb) override;
    bool requiresInRange() override { return false; }
};

}  // namespace GameLogic::Map::Unit
