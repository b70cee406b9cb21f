#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace GameLogic::Map::Unit {

class Skill;

// The skills of one unit, stepped after its buffs and before its state handler. Skills are
// shared so that one whose step is running stays alive when that step kills the owner and the
// owner's destruction clears the slot.
class SkillSlot {
public:
    std::vector<std::shared_ptr<Skill>> list;

    // Appends s; a slot cleared earlier steps its skills again.
    void AddSkill(std::shared_ptr<Skill> s);
    void RemoveSkill(const Skill* s);
    // The i-th skill; an index outside the list throws std::out_of_range.
    Skill& GetSkillByIndex(std::size_t i) const;
    // The first skill of that id, or none.
    Skill* GetSkillById(std::int32_t id) const;
    // Finishes every skill in list order and empties the slot.
    void Clear();
    bool isFinish() const { return _isFinish; }
    // One logic step: finished skills are dropped, the others step, last first; skills added
    // during the walk first step on the next one, and none is stepped twice or skipped.
    void OnFrameUpdate();

private:
    bool _isFinish = false;
};

}  // namespace GameLogic::Map::Unit
