// The progress model's cache of the player's active skills: one skill object per id for the
// whole run, its cooldown stepped in every logic step, in a battle or not.
#include <memory>
#include <utility>
#include <vector>

#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "units/skills/active/ActiveSkill.hpp"
#include "units/skills/active/SummonGuardActiveSkill.hpp"

namespace GameLogic::Data {

namespace {

using GameLogic::Map::Unit::ActiveSkill;

// In order of first use, which is the order they are stepped in.
std::vector<std::pair<std::int32_t, std::unique_ptr<ActiveSkill>>>& ActiveSkills() {
    static std::vector<std::pair<std::int32_t, std::unique_ptr<ActiveSkill>>> cache;
    return cache;
}

}  // namespace

ActiveSkill* GameGlobalData::cachedActiveSkill(std::int32_t id) {
    for (auto& [key, skill] : ActiveSkills())
        if (key == id)
            return skill.get();
    return nullptr;
}

ActiveSkill& GameGlobalData::getActiveSkill(std::int32_t id) {
    if (ActiveSkill* cached = cachedActiveSkill(id))
        return *cached;
    const std::int32_t lv = getSkillLv(id);
    std::unique_ptr<ActiveSkill> made;
    if (id == ActiveSkill::kSummonGuards)
        made = std::make_unique<GameLogic::Map::Unit::SummonGuardActiveSkill>(lv);
    else
        made = std::make_unique<ActiveSkill>(id, lv);
    ActiveSkill& skill = *made;
    ActiveSkills().emplace_back(id, std::move(made));
    return skill;
}

void GameGlobalData::OnFrameUpdate() {
    // By index: a step never adds a skill, but a reference into the list would not survive one.
    auto& cache = ActiveSkills();
    for (std::size_t i = 0; i < cache.size(); ++i)
        cache[i].second->OnFrameUpdate();
}

void GameGlobalData::clearActiveSkills() {
    // The armed skill points into the cache.
    GameLogic::Control::GameControl::activeSkill = nullptr;
    ActiveSkills().clear();
}

}  // namespace GameLogic::Data
