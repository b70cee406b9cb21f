/*
 * Throws thorns for two tower skills, handing each thorn HitBack() as its strike. The first skill
 * adds a chance of a finishing blow to its hits; the second throws at the first target and the
 * area around it.
 */
#include "units/skills/tower/MusketeerTowerSkills.hpp"

#include "engine/core/Random.hpp"
#include "units/skills/tower/ThornsTowerSkills.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

MusketeerTowerSkillA::MusketeerTowerSkillA(std::int32_t id, std::int32_t lv, Tower& tower)
    : TowerSkill(id, lv, tower) {}

void MusketeerTowerSkillA::BeforeAttack() {
    GameEntity* tower = release.Get();
    if (tower == nullptr)
        return;
    for (const auto& ref : targets)
        if (GameEntity* aim = ref.Get())
            ThrowThorn(*tower, *aim, HitBack());
}

void MusketeerTowerSkillA::SingleAttack(GameEntity& ge) {
    if (ge.isDead)
        return;
    Skill::SingleAttack(ge);
    // The draw is made only for a unit that outlived the normal hit. At a rate of 0.15 a draw of
    // 0.10 adds the blow and one of 0.15 does not.
    if (!ge.isDead && engine::Random::Global().value() < fatalBlowRate)
        ge.SetDamage(ge.maxHp, GameEntity::kDamageTrue, 0);
}

MusketeerTowerSkillB::MusketeerTowerSkillB(std::int32_t id, std::int32_t lv, Tower& tower)
    : TowerSkill(id, lv, tower) {}

void MusketeerTowerSkillB::BeforeAttack() {
    GameEntity* tower = release.Get();
    GameEntity* first = firstTarget();
    if (tower == nullptr || first == nullptr)
        return;
    // The list is a member and still holds the last release. With first target F and an area of F
    // and M it becomes F, F, M: three thorns.
    temp.clear();
    temp.emplace_back(first);
    findAttackAreaTarget(first->transform().position());
    temp.insert(temp.end(), areaTargets.begin(), areaTargets.end());
    for (const auto& ref : temp)
        if (GameEntity* aim = ref.Get())
            ThrowThorn(*tower, *aim, HitBack());
}

}  // namespace GameLogic::Map::Unit
