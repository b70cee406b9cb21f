#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "units/buffs/Buff.hpp"
#include "units/effects/HitCallBack.hpp"
#include "units/skills/Skill.hpp"

namespace GameLogic::Map::Unit {

class Tower;

// The base of the tower skills: made at its tower's start with auto-release off (the skill menu
// turns it on with the first level bought), true damage, and the means the kinds share: the
// callback their projectiles make on a hit, and the buff handed to a unit a hit leaves alive.
// Skills live in their tower's slot as shared objects; a projectile still flying when its skill
// or its tower is gone calls nobody.
class TowerSkill : public Skill, public std::enable_shared_from_this<TowerSkill> {
public:
    TowerSkill(std::int32_t id, std::int32_t level, Tower& tower);

protected:
    // The first target of the current release (the nearest after the search); none without.
    GameEntity* firstTarget() const;
    // The hit callback of a projectile: SingleAttack on the unit it reached.
    HitCallBack HitBack();
    // Hands `buff` to `unit` with this skill's level, the tower as its giver, and the duration
    // and tick given (at least one step each, so that no buff runs on forever).
    void GiveBuff(GameEntity& unit, std::shared_ptr<Buff> buff, std::int32_t duration, std::int32_t tick,
                  std::string_view className);
};

}  // namespace GameLogic::Map::Unit
