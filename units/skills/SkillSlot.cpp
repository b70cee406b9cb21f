/*
 * Steps a unit's skills from a copy of the list, because a step may add, remove or clear skills.
 * Each entry is looked up in the live list before its turn.
 */
#include "units/skills/SkillSlot.hpp"

#include <algorithm>

#include "units/skills/Skill.hpp"

namespace GameLogic::Map::Unit {

void SkillSlot::AddSkill(std::shared_ptr<Skill> s) {
    if (!s)
        return;
    list.push_back(std::move(s));
    _isFinish = false;
}

// Takes the skill out without finishing it.
void SkillSlot::RemoveSkill(const Skill* s) {
    const auto it = std::find_if(list.begin(), list.end(), [s](const auto& e) { return e.get() == s; });
    if (it != list.end())
        list.erase(it);
}

Skill& SkillSlot::GetSkillByIndex(std::size_t i) const {
    return *list.at(i);
}

Skill* SkillSlot::GetSkillById(std::int32_t id) const {
    const auto it = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->ID == id; });
    return it == list.end() ? nullptr : it->get();
}

void SkillSlot::Clear() {
    _isFinish = true;
    // The list is moved out first, so code reached from Finish sees an empty slot, and each skill
    // stays alive until all have finished.
    const std::vector<std::shared_ptr<Skill>> ending = std::move(list);
    list.clear();
    for (const auto& s : ending)
        s->Finish();
}

void SkillSlot::OnFrameUpdate() {
    if (_isFinish || list.empty())
        return;
    const std::vector<std::shared_ptr<Skill>> walk = list;
    for (std::size_t i = walk.size(); i-- > 0;) {
        const std::shared_ptr<Skill>& s = walk[i];
        const auto at = std::find(list.begin(), list.end(), s);
        if (at == list.end())
            continue;  // removed by an earlier step of this walk
        // A skill that finishes during its own step is therefore dropped on the next walk.
        if (s->isFinish) {
            list.erase(at);
            continue;
        }
        s->OnFrameUpdate();
        // Clear was called during the step; the rest of the copy is already finished.
        if (_isFinish)
            return;
    }
}

}  // namespace GameLogic::Map::Unit
