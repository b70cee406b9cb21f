#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.hpp"
#include "units/skills/tower/TowerSkill.hpp"

namespace GameLogic::Map::Unit {

class Tower;

// Deadly thorns: a thorn at each target; a hit that leaves its target alive ends it outright
// (its maximum hit points as true damage) on a draw below fatalBlowRate.
class MusketeerTowerSkillA final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1023;
    float fatalBlowRate = 0.15f;
    MusketeerTowerSkillA(std::int32_t id, std::int32_t level, Tower& tower);
    void BeforeAttack() override;
    void SingleAttack(GameEntity& ge) override;
};

// Thorn burst: a thorn at the first target and one at each unit of the area around it (the
// first target among them, so it takes two).
class MusketeerTowerSkillB final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1024;
    // The first target followed by its area targets.
    std::vector<engine::Ref<GameEntity>> temp;
    MusketeerTowerSkillB(std::int32_t id, std::int32_t level, Tower& tower);
    void BeforeAttack() override;
};

}  // namespace GameLogic::Map::Unit
