/*
 * Strikes the targets of three tower skills directly from BeforeAttack, without a projectile: each
 * skill shows its visual at the first target and then calls AttackTarget. The vine and ice skills
 * go on to search around that spot and strike what they find there as well. The releaseBuff
 * overrides decide which debuff a struck unit gets.
 */
#include "units/skills/tower/AreaStrikeSkills.hpp"

#include <memory>

#include "units/buffs/tower/BlackWaterTowerSkillABuff.hpp"
#include "units/buffs/tower/SpeedDebuffs.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/PlayVisual.hpp"
#include "units/effects/UnitVisualEffects.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

VineTowerSkillA::VineTowerSkillA(std::int32_t id, std::int32_t lv, Tower& tower) : TowerSkill(id, lv, tower) {
    findIsFly = false;
}

void VineTowerSkillA::BeforeAttack() {
    GameEntity* first = firstTarget();
    if (first == nullptr)
        return;
    // The position is copied before the strike: the first target may be dead or gone after
    // AttackTarget, and the area search still needs the place where it stood.
    const engine::Vector3 at = first->transform().position();
    PlayVisual({.path = EffectPath::tengmanchanrao,
                .at = at,
                .self = release.Get(),
                .target = first,
                .totalFrame = EffectVineTowerSkillA::kLife});
    AttackTarget();
    // Looked at after the strike because the hits may have led to the end of this skill; the area
    // search and its strike are then dropped.
    if (isFinish)
        return;
    findAttackAreaTarget(at);
    AttackAreaTarget();
}

void VineTowerSkillA::releaseBuff(GameEntity& target) {
    GiveBuff(target, std::make_shared<VineTowerSkillASpeedDebuf>(), kSteps, kSteps,
             "VineTowerSkillASpeedDebuf");
}

IceTowerSkillA::IceTowerSkillA(std::int32_t id, std::int32_t lv, Tower& tower) : TowerSkill(id, lv, tower) {}

void IceTowerSkillA::BeforeAttack() {
    GameEntity* first = firstTarget();
    if (first == nullptr)
        return;
    // Keeps the order of the vines: take the point, strike, check for the end, then search the
    // area. A first target that survives the direct strike can so be hit twice in one release,
    // once from each list.
    const engine::Vector3 at = first->transform().position();
    PlayVisual({.path = EffectPath::bingxuejianglin,
                .at = at,
                .self = release.Get(),
                .target = first,
                .totalFrame = EffectIceTowerSkillA::kLife});
    AttackTarget();
    if (isFinish)
        return;
    findAttackAreaTarget(at);
    AttackAreaTarget();
}

void IceTowerSkillA::releaseBuff(GameEntity& target) {
    GiveBuff(target, std::make_shared<IceTowerSkillABuff>(), kSteps, kSteps, "IceTowerSkillABuff");
}

BlackWaterTowerSkillA::BlackWaterTowerSkillA(std::int32_t id, std::int32_t lv, Tower& tower)
    : TowerSkill(id, lv, tower) {}

// Stops after the direct strike. With no area search to follow, the position is needed for the
// visual alone and isFinish needs no second look.
void BlackWaterTowerSkillA::BeforeAttack() {
    GameEntity* first = firstTarget();
    if (first == nullptr)
        return;
    PlayVisual({.path = EffectPath::heishuifushi,
                .at = first->transform().position(),
                .self = release.Get(),
                .target = first,
                .totalFrame = EffectBlackWaterTowerSkillA::kLife});
    AttackTarget();
}

void BlackWaterTowerSkillA::releaseBuff(GameEntity& target) {
    GiveBuff(target, std::make_shared<BlackWaterTowerSkillABuff>(), kSteps, kSteps,
             "BlackWaterTowerSkillABuff");
}

}  // namespace GameLogic::Map::Unit
