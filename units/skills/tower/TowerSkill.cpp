/*
 * Sets the defaults shared by tower skills and provides their hit callback and buff handover. A
 * callback holds the skill weakly, so a projectile in flight neither keeps it alive nor acts after
 * it finishes.
 */
#include "units/skills/tower/TowerSkill.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

TowerSkill::TowerSkill(std::int32_t id, std::int32_t lv, Tower& tower) : Skill(id, lv, &tower) {
    isAutoRelease = false;
    DamageType = GameEntity::kDamageTrue;
}

GameEntity* TowerSkill::firstTarget() const {
    return targets.empty() ? nullptr : targets.front().Get();
}

HitCallBack TowerSkill::HitBack() {
    // weak_from_this needs a skill already owned by a shared_ptr; called from a constructor, it
    // would yield a callback that does nothing.
    return HitCallBack(release.Get(), [skill = weak_from_this()](GameEntity* ge) {
        const std::shared_ptr<TowerSkill> s = skill.lock();
        if (s != nullptr && !s->isFinish && ge != nullptr)
            s->SingleAttack(*ge);
    });
}

void TowerSkill::GiveBuff(GameEntity& unit, std::shared_ptr<Buff> buff, std::int32_t duration,
                          std::int32_t tick, std::string_view className) {
    // A duration or tick of 0 becomes 1. All fields are written before the move below, which
    // leaves buff empty.
    buff->duration = std::max(duration, 1);
    buff->attackIntervalFrame = std::max(tick, 1);
    buff->level = level;
    buff->self = release;
    buff->target = &unit;
    engine::Log::Debug("释放buff:" + std::string(className));
    unit.buffs.AddBuff(std::move(buff));
}

}  // namespace GameLogic::Map::Unit
