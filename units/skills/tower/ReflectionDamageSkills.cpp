/*
 * Gives metal units a reflection buff timed by the skill's own attack interval. The constructors
 * narrow the target search to that element, and releaseBuff works out the buff's length from the
 * skill's row at each call.
 */
#include "units/skills/tower/ReflectionDamageSkills.hpp"

#include <memory>

#include "data/config/PBData.hpp"
#include "game/data/GameConst.hpp"
#include "units/buffs/tower/ReflectionDamageBuffs.hpp"

namespace GameLogic::Map::Unit {

ReflectionDamageSkillA::ReflectionDamageSkillA(std::int32_t id, std::int32_t lv, Tower& tower)
    : TowerSkill(id, lv, tower) {
    findWuXingType = GameLogic::Data::GameConst::WuXing_Jin;
}

void ReflectionDamageSkillA::releaseBuff(GameEntity& target) {
    // An interval of 300 gives a buff of 299 steps, so it has run out before the next release a
    // full interval later.
    const std::int32_t steps = getInfo().AttackInterval() - 1;
    GiveBuff(target, std::make_shared<ReflectionDamageSkillABuff>(), steps, steps,
             "ReflectionDamageSkillABuff");
}

ReflectionDamageSkillB::ReflectionDamageSkillB(std::int32_t id, std::int32_t lv, Tower& tower)
    : TowerSkill(id, lv, tower) {
    findWuXingType = GameLogic::Data::GameConst::WuXing_Jin;
}

void ReflectionDamageSkillB::releaseBuff(GameEntity& target) {
    // The same length rule as for the first skill; only the buff type differs.
    const std::int32_t steps = getInfo().AttackInterval() - 1;
    GiveBuff(target, std::make_shared<ReflectionDamageSkillBBuff>(), steps, steps,
             "ReflectionDamageSkillBBuff");
}

}  // namespace GameLogic::Map::Unit
