#pragma once

#include <cstdint>

#include "units/skills/tower/TowerSkill.hpp"

namespace GameLogic::Map::Unit {

class Tower;

// Bleeding thorns: a thorn at each target; the hit bleeds (450 steps, a hit every 150).
class ThornsTowerSkillA final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1019;
    static constexpr std::int32_t kSteps = 450;
    static constexpr std::int32_t kTick = 150;
    ThornsTowerSkillA(std::int32_t id, std::int32_t level, Tower& tower);
    void BeforeAttack() override;
    void releaseBuff(GameEntity& target) override;
};

// Thorn balm: heals its targets over 450 steps, every 150.
class ThornsTowerSkillB final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1020;
    ThornsTowerSkillB(std::int32_t id, std::int32_t level, Tower& tower);
    void releaseBuff(GameEntity& target) override;
};

// Throws one thorn of "effect/towerEffect/thorns" from the AttackStartPos of `from` at `aim`.
void ThrowThorn(GameEntity& from, GameEntity& aim, HitCallBack hit);

}  // namespace GameLogic::Map::Unit
