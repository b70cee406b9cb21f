#pragma once

#include <cstdint>

#include "units/skills/tower/TowerSkill.hpp"

namespace GameLogic::Map::Unit {

class Tower;

// The skills that strike their targets at once and leave a visual at the first one; the vines
// and the ice storm also strike the area around it (the first target again among them).

// Vines: walking monsters only; each hit holds the monster still for 300 steps.
class VineTowerSkillA final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1021;
    static constexpr std::int32_t kSteps = 300;
    VineTowerSkillA(std::int32_t id, std::int32_t level, Tower& tower);
    void BeforeAttack() override;
    void releaseBuff(GameEntity& target) override;
};

// Ice storm: each hit halves the monster's speed for 300 steps.
class IceTowerSkillA final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1025;
    static constexpr std::int32_t kSteps = 300;
    IceTowerSkillA(std::int32_t id, std::int32_t level, Tower& tower);
    void BeforeAttack() override;
    void releaseBuff(GameEntity& target) override;
};

// Black water: each hit halves the monster's defence for 300 steps.
class BlackWaterTowerSkillA final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1026;
    static constexpr std::int32_t kSteps = 300;
    BlackWaterTowerSkillA(std::int32_t id, std::int32_t level, Tower& tower);
    void BeforeAttack() override;
    void releaseBuff(GameEntity& target) override;
};

}  // namespace GameLogic::Map::Unit
