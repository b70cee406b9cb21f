/*
 * Fires a homing bullet at each live unit of an area, with two ways in. ActiveReleaseSkill
 * searches around the point it is given, starts the cooldown and calls BeforeAttack; a release by
 * the skill's own search comes to BeforeAttack without that, so the area is searched there. The
 * flag _shotPointSearched tells the two apart.
 */
#include "units/skills/tower/GatlingTowerSkillA.hpp"

#include "engine/core/Log.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

GatlingTowerSkillA::GatlingTowerSkillA(std::int32_t id, std::int32_t lv, Tower& tower)
    : TowerSkill(id, lv, tower) {}

bool GatlingTowerSkillA::ActiveReleaseSkill(const engine::Vector3& point) {
    if (isFinish || isCooling)
        return false;
    findAttackAreaTarget(point);
    // Returns before the cooldown is touched, so a shot into an empty area leaves the skill ready.
    if (areaTargets.empty())
        return false;
    engine::Log::Debug("释放技能");
    coolingTimeCounter = 0;
    isCooling = true;
    _shotPointSearched = true;
    BeforeAttack();
    // Left set, it would make a later release by the skill's own search fire at this shot's old
    // area list.
    _shotPointSearched = false;
    return true;
}

void GatlingTowerSkillA::BeforeAttack() {
    GameEntity* tower = release.Get();
    if (tower == nullptr)
        return;
    // Released by its own search, the spray looks around its first target now: the area of the
    // tower's last shot may stand empty by then.
    if (!_shotPointSearched) {
        if (const GameEntity* first = firstTarget())
            findAttackAreaTarget(first->transform().position());
    }
    const engine::Vector3 from = TowerShots::StartOf(*tower);
    for (const auto& ref : areaTargets) {
        GameEntity* aim = ref.Get();
        if (aim == nullptr || aim->isDead)
            continue;
        TowerShots::LaunchHoming<BaseEffectGuangQiu>(
            {.path = EffectPath::zidan, .from = from, .damage = getAttack(), .damageType = DamageType},
            *tower, *aim);
    }
}

}  // namespace GameLogic::Map::Unit
