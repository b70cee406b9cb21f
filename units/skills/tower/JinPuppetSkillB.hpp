#pragma once

#include <cstdint>

#include "units/skills/Skill.hpp"

namespace GameLogic::Map::Unit {

// The metal puppet soldier's own strike: its targets take the skill's damage at once. The
// soldier releases it from its skill state.
class JinPuppetSkillB final : public Skill {
public:
    static constexpr std::int32_t kId = 1013;
    using Skill::Skill;
};

}  // namespace GameLogic::Map::Unit
