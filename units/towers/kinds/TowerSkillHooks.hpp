#pragma once

#include <cstddef>

#include "engine/math/Vector3.hpp"

namespace GameLogic::Map::Unit {

class SkillSlot;

// What the tower kinds ask of the skills they carry, beyond the skill slot's own stepping. A
// skill class takes one of these beside Skill; the kinds find it in their slot or field and leave
// it alone when it is absent, so a tower without its skills still fights.

// A skill that keeps soldiers at its tower's rally point and moves them when the flag moves.
class RallyPointSkill {
public:
    virtual ~RallyPointSkill() = default;
    // Sends every live kept soldier to a new point around the tower's rally point.
    virtual void rallPointChange() = 0;
};

// A skill that the tower's own shot releases at its target, in place of the normal bullets.
class ShotReleasedSkill {
public:
    virtual ~ShotReleasedSkill() = default;
    // False when finished, cooling or without targets around `point`; true when it fired.
    virtual bool ActiveReleaseSkill(const engine::Vector3& point) = 0;
};

// Tells the skill in place `index` of `slot` that the tower's rally point moved; nothing when
// the slot has no skill there or that skill keeps no soldiers.
void MoveKeptSoldiers(const SkillSlot& slot, std::size_t index);

}  // namespace GameLogic::Map::Unit
