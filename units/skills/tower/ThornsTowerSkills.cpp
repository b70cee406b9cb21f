/*
 * Launches thorns at the targets of one tower skill and hands out the timed buffs of both. The
 * first skill throws a thorn per living target from BeforeAttack, each carrying a HitBack callback
 * that leads back into the skill on impact. The second has no projectile here and only supplies
 * its buff.
 */
#include "units/skills/tower/ThornsTowerSkills.hpp"

#include <memory>
#include <string>

#include "units/buffs/tower/ThornsTowerBuffs.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/EffectThornsSkillA.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void ThrowThorn(GameEntity& from, GameEntity& aim, HitCallBack hit) {
    EffectThornsSkillA& thorn =
        TowerShots::Take<EffectThornsSkillA>(EffectPath::thorns, TowerShots::StartOf(from));
    // The pooled thorn is given its target, owner and callback before Launch sets it going.
    thorn.delayFrame = 0;
    thorn.target = &aim;
    thorn.self = &from;
    thorn.path = std::string(EffectPath::thorns);
    thorn.attackCallBack = std::move(hit);
    TowerShots::Launch(thorn);
}

ThornsTowerSkillA::ThornsTowerSkillA(std::int32_t id, std::int32_t lv, Tower& tower)
    : TowerSkill(id, lv, tower) {}

void ThornsTowerSkillA::BeforeAttack() {
    GameEntity* tower = release.Get();
    if (tower == nullptr)
        return;
    // Targets are weak references, so one that vanished since the search is skipped.
    for (const auto& ref : targets)
        if (GameEntity* aim = ref.Get())
            ThrowThorn(*tower, *aim, HitBack());
}

void ThornsTowerSkillA::releaseBuff(GameEntity& target) {
    GiveBuff(target, std::make_shared<ThornsTowerSkillABuff>(), kSteps, kTick, "ThornsTowerSkillABuff");
}

ThornsTowerSkillB::ThornsTowerSkillB(std::int32_t id, std::int32_t lv, Tower& tower)
    : TowerSkill(id, lv, tower) {}

void ThornsTowerSkillB::releaseBuff(GameEntity& target) {
    // The length and tick come from the first skill, so changing them there changes both buffs.
    GiveBuff(target, std::make_shared<ThornsTowerSkillBBuff>(), ThornsTowerSkillA::kSteps,
             ThornsTowerSkillA::kTick, "ThornsTowerSkillBBuff");
}

}  // namespace GameLogic::Map::Unit
