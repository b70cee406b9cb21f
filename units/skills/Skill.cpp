/*
 * Takes a skill from cooldown to strike. A step either counts the cooldown or, for a skill that
 * releases by itself, searches and strikes. Both searches collect candidates by target type, sort
 * them by distance and filter by element, flight and range; only FindTarget also limits the count.
 * Strikes can finish the skill and empty its lists while they are being walked, so the loops read
 * the size again on each pass.
 */
#include "units/skills/Skill.hpp"

#include <stdexcept>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/level/Level.hpp"
#include "units/heroes/Hero.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;

Skill::Skill(std::int32_t id, std::int32_t lv, GameEntity* owner) : ID(id), level(lv), release(owner) {
    const GameLogic::Data::PBData* pb = GameControl::pb();
    if (pb == nullptr)
        throw std::logic_error("a skill was made before the config holder was registered");
    // Only the row's address is kept, so the config holder must outlive the skill.
    info = &pb->getSkillConfig(ID);
    battle = GameControl::currentLevel();
}

float Skill::getAttackRange() const {
    return info->AttackRange();
}

double Skill::getAttack() const {
    return GameGlobalData::getSkillAttack(*info, level);
}

double Skill::getUpgraderCostGold() const {
    return GameGlobalData::getSkillUpgradeCostGold(*info, level);
}

std::int32_t Skill::getFindTargetCount() const {
    return info->FindTargetCount();
}

std::int32_t Skill::getCD() const {
    return GameGlobalData::getSkillCD(*info, level);
}

void Skill::UpgradeLevel() {
    // At the top level this changes nothing: level 5 of 5 gives min(6, 5) = 5.
    level = std::min(level + 1, info->MaxLv());
}

bool Skill::UpgradeMaxLv() const {
    return level >= info->MaxLv();
}

// Emptying both lists is also what stops a strike loop that is still running further up the call
// stack.
void Skill::Finish() {
    release = nullptr;
    isFinish = true;
    targets.clear();
    areaTargets.clear();
}

void Skill::OnFrameUpdate() {
    if (isFinish)
        return;
    if (isCooling) {
        // The step that ends the cooldown does not release. With a cooldown of 30, a release at
        // step 0 is followed by the next at step 31 at the earliest. The length is read on each
        // step, so a level gained meanwhile counts at once.
        if (++coolingTimeCounter >= getCD()) {
            coolingTimeCounter = 0;
            isCooling = false;
        }
        return;
    }
    if (isAutoRelease)
        ReleaseSkill();
}

bool Skill::ReleaseSkill() {
    if (isFinish || isCooling)
        return false;
    FindTarget();
    // Without a target no cooldown starts, so an automatic skill searches again on the next step.
    if (targets.empty())
        return false;
    engine::Log::Debug("释放技能");
    coolingTimeCounter = 0;
    // Set before the strike, so that a release requested from inside a hook is refused.
    isCooling = true;
    BeforeAttack();
    return true;
}

std::vector<engine::Ref<GameEntity>> Skill::candidates(std::int32_t type, bool nearestOnly) const {
    std::vector<engine::Ref<GameEntity>> found;
    const GameLogic::Game::Level* field = battle.Get();
    switch (type) {
        case kTargetTowers:
            if (nearestOnly) {
                if (release)
                    found.push_back(release);
            } else if (field != nullptr) {
                for (const engine::Ref<Tower>& t : field->GetTowers())
                    found.emplace_back(t);
            }
            break;
        // Soldiers ignore nearestOnly; FindTarget's sort and count cut the list down afterwards.
        case kTargetSoldiers:
            if (field != nullptr)
                for (const engine::Ref<Soldier>& s : field->GetSoldiers())
                    found.emplace_back(s);
            break;
        case kTargetMonsters:
            if (field == nullptr)
                break;
            // The nearest monster is chosen before the element and flight filters run. If they
            // reject it, a search for a single target ends with none.
            if (nearestOnly) {
                if (Enemy* nearest = findOneMinDistanceTarget(field->GetEnemies()))
                    found.emplace_back(nearest);
            } else {
                for (const engine::Ref<Enemy>& e : field->GetEnemies())
                    found.emplace_back(e);
            }
            break;
        case kTargetHero:
            if (field != nullptr)
                if (Hero* hero = field->getBattleHero())
                    found.emplace_back(hero);
            break;
        default:
            break;
    }
    return found;
}

void Skill::FindTarget() {
    targets.clear();
    GameEntity* owner = release.Get();
    if (owner == nullptr)
        return;
    const std::int32_t type = info->FindTargetType();
    const std::int32_t count = getFindTargetCount();
    targets = candidates(type, count == 1);
    const engine::Vector3 from = owner->transform().position();
    // Sorting also drops missing and dead entries, which the unchecked dereference below relies
    // on.
    sortTarget(targets, from);
    // The count takes the nearest places first: a near unit a filter removes is not replaced by
    // a farther one.
    for (std::size_t i = targets.size(); i-- > 0;) {
        GameEntity& e = *targets[i];
        // Going from the back keeps i equal to the sorted place, since erasing shifts only later
        // entries. With count 2 and five units, places 4, 3 and 2 go; if place 1 then fails a
        // filter, one target is left. The cast keeps the comparison signed, so a negative count
        // removes everything instead of turning into a huge limit.
        const bool remove = (findWuXingType != -1 && e.WuXingID != findWuXingType) ||
                            (e.isFlying && !findIsFly) || static_cast<std::int64_t>(i) >= count ||
                            engine::Vector3::Distance(e.transform().position(), from) > getAttackRange();
        if (remove)
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The point is stored even when the row has no area; the list is then left empty. No count applies
// here: each unit that passes the filters is kept, one exactly on the edge included.
void Skill::findAttackAreaTarget(const engine::Vector3& point) {
    _areaPoint = point;
    _hasAreaPoint = true;
    areaTargets.clear();
    const float area = info->AttackArea();
    if (area <= 0.0f)
        return;
    areaTargets = candidates(info->FindTargetType(), false);
    sortTarget(areaTargets, point);
    std::erase_if(areaTargets, [&](const engine::Ref<GameEntity>& r) {
        const GameEntity& e = *r;
        return (findWuXingType != -1 && e.WuXingID != findWuXingType) || (e.isFlying && !findIsFly) ||
               engine::Vector3::Distance(e.transform().position(), point) > area;
    });
}

void Skill::SingleAttack(GameEntity& ge) {
    if (ge.isDead)
        return;
    const double d = getAttack();
    // A skill with no attack value skips the damage but still applies its buff.
    if (d > 0.0)
        ge.SetDamage(d, DamageType, 0);
    // Checked again because the damage may just have killed the unit.
    if (!ge.isDead)
        releaseBuff(ge);
}

void Skill::AttackTarget() {
    if (targets.empty())
        return;
    // A strike may kill the owner, whose end finishes this skill and empties the list.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // The handle is copied because the strike may clear the vector that holds it.
        const engine::Ref<GameEntity> entry = targets[i];
        if (GameEntity* ge = entry.Get())
            SingleAttack(*ge);
    }
    // Runs even if the skill was finished during the loop, so an override cannot count on an owner
    // or targets.
    AfterAttack();
}

// Without a stored point, or once finished, the list is used as it stands, which after Finish is
// empty. AfterAttack is not called on this path.
void Skill::AttackAreaTarget() {
    if (_hasAreaPoint && !isFinish)
        findAttackAreaTarget(_areaPoint);
    for (std::size_t i = 0; i < areaTargets.size(); ++i) {
        const engine::Ref<GameEntity> entry = areaTargets[i];
        if (GameEntity* ge = entry.Get())
            SingleAttack(*ge);
    }
}

}  // namespace GameLogic::Map::Unit
