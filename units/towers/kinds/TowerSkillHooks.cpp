/*
 * Checks a place in the slot, then asks its skill for the rally-point interface.
 */
#include "units/towers/kinds/TowerSkillHooks.hpp"

#include "units/skills/Skill.hpp"
#include "units/skills/SkillSlot.hpp"

namespace GameLogic::Map::Unit {

void MoveKeptSoldiers(const SkillSlot& slot, std::size_t index) {
    if (index >= slot.list.size() || slot.list[index] == nullptr)
        return;
    // A cross-cast: Skill and RallyPointSkill are separate bases that meet only in the concrete
    // skill.
    if (auto* keeper = dynamic_cast<RallyPointSkill*>(slot.list[index].get()))
        keeper->rallPointChange();
}

}  // namespace GameLogic::Map::Unit
