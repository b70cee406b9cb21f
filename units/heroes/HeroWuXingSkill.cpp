/*
 * Fills in a HeroAddHpAttackBuff for one target and hands it to that target's buff list.
 */
#include "units/heroes/HeroWuXingSkill.hpp"

#include <memory>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "units/heroes/HeroBuffs.hpp"

namespace GameLogic::Map::Unit {

void HeroWuXingSkill::releaseBuff(GameEntity& target) {
    engine::Log::Debug("释放buff:HeroAddHpAttackBuff");
    auto buff = std::make_shared<HeroAddHpAttackBuff>();
    // An AttackInterval of 60 gives 59 for both the duration and the buff's own interval.
    buff->duration = getInfo().AttackInterval() - 1;
    buff->attackIntervalFrame = buff->duration;
    buff->self = release;
    buff->target = &target;
    buff->level = level;
    buff->skill = this;
    target.buffs.AddBuff(std::move(buff));
}

}  // namespace GameLogic::Map::Unit
