/*
 * Throws flying swords from a tower's launch points. Both skills build their volley in
 * BeforeAttack through ThrowSword, which fills in one sword and launches it; the hit itself is
 * left to the callback the sword carries. One skill spreads its swords over the targets, the other
 * sends them one after another at a single target.
 */
#include "units/skills/tower/FeiJinTowerSkills.hpp"

#include <algorithm>
#include <string>

#include "units/effects/EffectFeiJian.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/towers/kinds/FeiJianTower.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void ThrowSword(FeiJianTower& tower, std::size_t pointIndex, GameEntity& aim, std::int32_t delay,
                HitCallBack hit) {
    // A model with too few launch points throws from its last one (or the tower itself).
    const auto& points = tower.attackPos;
    // A named empty reference, so that `point` can bind to either branch without a copy. The size
    // is reduced by 1 only for a filled list, where it cannot wrap: with 3 points, index 5 gives
    // points[2].
    const engine::Ref<engine::Transform> none;
    const engine::Ref<engine::Transform>& point =
        points.empty() ? none : points[std::min(pointIndex, points.size() - 1)];
    EffectFeiJian& sword =
        TowerShots::Take<EffectFeiJian>(EffectPath::feijian, TowerShots::StartOf(point, tower));
    sword.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    sword.delayFrame = delay;
    sword.target = &aim;
    sword.path = std::string(EffectPath::feijian);
    sword.self = &tower;
    sword.attackCallBack = std::move(hit);
    TowerShots::Launch(sword);
}

FeiJinTowerSkillA::FeiJinTowerSkillA(std::int32_t id, std::int32_t lv, FeiJianTower& tower)
    : TowerSkill(id, lv, tower), t(&tower) {}

void FeiJinTowerSkillA::BeforeAttack() {
    FeiJianTower* tower = t.Get();
    if (tower == nullptr)
        return;
    // The launch point follows the target's index, so a target that is gone leaves its point
    // unused: with targets 0 and 2 left, points 1 and 3 throw.
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (GameEntity* aim = targets[i].Get())
            ThrowSword(*tower, i + 1, *aim, 0, HitBack());
}

FeiJinTowerSkillB::FeiJinTowerSkillB(std::int32_t id, std::int32_t lv, FeiJianTower& tower)
    : TowerSkill(id, lv, tower), t(&tower) {}

void FeiJinTowerSkillB::BeforeAttack() {
    FeiJianTower* tower = t.Get();
    GameEntity* aim = firstTarget();
    if (tower == nullptr || aim == nullptr || level <= 0)
        return;
    // At level 3 the swords leave points 1, 2 and 3 with delays of 0, 2 and 4 steps.
    for (std::int32_t i = 0; i < level; ++i)
        ThrowSword(*tower, static_cast<std::size_t>(i) + 1, *aim, kSpacing * i, HitBack());
}

}  // namespace GameLogic::Map::Unit
