#pragma once

#include <cstdint>

#include "units/skills/tower/TowerSkill.hpp"

namespace GameLogic::Map::Unit {

class Tower;

// The metal armoury's skills act on metal units only; their buffs last one step less than the
// skill's cooldown base, so a unit kept in reach is armoured again as the last one ends.
class ReflectionDamageSkillA final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1016;
    ReflectionDamageSkillA(std::int32_t id, std::int32_t level, Tower& tower);
    void releaseBuff(GameEntity& target) override;
};

class ReflectionDamageSkillB final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1017;
    ReflectionDamageSkillB(std::int32_t id, std::int32_t level, Tower& tower);
    void releaseBuff(GameEntity& target) override;
};

}  // namespace GameLogic::Map::Unit
