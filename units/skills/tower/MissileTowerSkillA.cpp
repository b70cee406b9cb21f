/*
 * Fires a staggered salvo at the skill's targets, all set up in one call of BeforeAttack. Each
 * missile gets its target, launch point, damage and delay before it is launched, so the delay
 * spaces the salvo and not repeated calls.
 */
#include "units/skills/tower/MissileTowerSkillA.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "units/effects/EffectPaoDan.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/towers/kinds/MissileTower.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

MissileTowerSkillA::MissileTowerSkillA(std::int32_t id, std::int32_t lv, MissileTower& tower)
    : TowerSkill(id, lv, tower), missileTower(&tower) {}

void MissileTowerSkillA::BeforeAttack() {
    MissileTower* tower = missileTower.Get();
    if (tower == nullptr || targets.empty() || level <= 0)
        return;
    // A copy keeps the order of the targets fixed for the whole salvo, whatever happens to
    // `targets` meanwhile. It is not empty, as checked above, so the modulo below is defined.
    const std::vector<engine::Ref<GameEntity>> aims = targets;
    const auto& points = tower->missileAttackPos;
    const engine::Ref<engine::Transform> none;
    for (std::int32_t i = 0; i < level; ++i) {
        // With level 5 and 3 targets the missiles go to 0, 1, 2, 0, 1. One whose target is gone is
        // left out, not passed on to another.
        GameEntity* aim = aims[static_cast<std::size_t>(i) % aims.size()].Get();
        if (aim == nullptr)
            continue;
        // A model with too few launch points fires the rest from its last one.
        const engine::Ref<engine::Transform>& point =
            points.empty() ? none : points[std::min(static_cast<std::size_t>(i), points.size() - 1)];
        auto& missile = TowerShots::Take<EffectMissileTowerDaoDan>(EffectPath::daodan,
                                                                   TowerShots::StartOf(point, *tower));
        missile.enemy = aim;
        missile.self = tower;
        missile.path = std::string(EffectPath::daodan);
        missile.damage = getAttack();
        missile.damageType = DamageType;
        // At level 3 the delays are 0, 10 and 20 steps.
        missile.delay = kSpacing * i;
        TowerShots::Launch(missile);
    }
}

}  // namespace GameLogic::Map::Unit
