/*
 * Releases a skill at a point given by the caller instead of around an owning unit. If the skill
 * has an effect, that flies first and its callback triggers the strike; otherwise the strike is
 * immediate. The cooldown starts only with the strike, so during the flight it is inFlight that
 * refuses another release.
 */
#include "units/skills/active/ActiveSkill.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "engine/core/Behaviour.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "units/effects/IEffect.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Control::GameControl;

// There is no owner, so searches measure from pos. _self holds the skill's own address in a shared
// pointer; it dies with the skill, which lets an effect callback find out through a weak copy that
// the skill is gone.
ActiveSkill::ActiveSkill(std::int32_t id, std::int32_t lv)
    : Skill(id, lv, nullptr), _self(std::make_shared<ActiveSkill*>(this)) {
    isAutoRelease = false;
    DamageType = GameEntity::kDamageTrue;
    findWuXingType = -1;
    findIsFly = true;
}

ActiveSkill::~ActiveSkill() = default;

// The reach around the point is the row's AttackArea, where the base uses its AttackRange.
float ActiveSkill::getAttackRange() const {
    return info->AttackArea();
}

bool ActiveSkill::cooling() const {
    const std::int32_t cd = getCD();
    return isCooling && cd > 0 && coolingTimeCounter < cd;
}

// An effect that was destroyed, is no longer registered or is over does not count, so one that
// ends without calling back does not block the skill for good.
bool ActiveSkill::inFlight() const {
    engine::Object* flight = _flight.Get();
    auto* effect = dynamic_cast<IEffect*>(flight);
    return effect != nullptr && GameLogic::Control::EffectManager::isRegistered(*effect) && !effect->GetIsOver();
}

std::int32_t ActiveSkill::getCDSecond() const {
    if (!cooling())
        return 0;
    // Integer division rounds down: 89 steps left give 2, and 29 give 0 although the skill is
    // still cooling.
    return (getCD() - coolingTimeCounter) / 30;
}

float ActiveSkill::getCDPercentage() const {
    if (!cooling())
        return 1.0f;
    const std::int32_t cd = getCD();
    return static_cast<float>(cd - coolingTimeCounter) / static_cast<float>(cd);
}

void ActiveSkill::ActiveReleaseSkill(const engine::Vector3& releasePos) {
    // Refusing a release during the flight also protects pos, which the strike reads when the
    // effect lands.
    if (cooling() || inFlight())
        return;
    pos = engine::Vector3(releasePos.x, 0.0f, releasePos.z);
    const auto& makers = GameLogic::Data::GameConst::ActiveSkillEffectPaths();
    const auto maker = makers.find(ID);
    if (maker == makers.end()) {
        ReleaseSkill();
        return;
    }
    // The cache may be emptied (a new run in one process) while the effect flies.
    const std::weak_ptr<ActiveSkill*> alive = _self;
    // The handle is cleared before the strike so that the landed effect no longer counts as in
    // flight.
    engine::Behaviour* effect = maker->second(pos, [alive] {
        if (const std::shared_ptr<ActiveSkill*> skill = alive.lock()) {
            (*skill)->_flight = nullptr;
            (*skill)->ReleaseSkill();
        }
    });
    // No effect was made, so no callback will come and the strike has to happen here.
    if (effect == nullptr) {
        ReleaseSkill();
        return;
    }
    _flight = effect;
}

// Unlike the base, the cooldown starts before the search and runs even if nothing is hit. A
// cooldown of 0 never sets isCooling, so the skill can be released again at once.
bool ActiveSkill::ReleaseSkill() {
    if (cooling())
        return false;
    coolingTimeCounter = 0;
    isCooling = getCD() > 0;
    FindTarget();
    AttackTarget();
    return true;
}

void ActiveSkill::FindTarget() {
    targets.clear();
    // Fetched on each search because the skill may be released in a later battle than the one it
    // was made in.
    battle = GameControl::currentLevel();
    const GameLogic::Game::Level* field = battle.Get();
    if (field == nullptr)
        return;
    const std::int32_t type = info->FindTargetType();
    const std::int32_t count = getFindTargetCount();
    switch (type) {
        case kTargetTowers:
            for (const engine::Ref<Tower>& t : field->GetTowers())
                targets.emplace_back(t);
            break;
        case kTargetMonsters:
            if (count == 1) {
                if (Enemy* nearest = findOneMinDistanceTarget(field->GetEnemies()))
                    targets.emplace_back(nearest);
                return;
            }
            for (const engine::Ref<Enemy>& e : field->GetEnemies())
                targets.emplace_back(e);
            break;
        case kTargetSoldiers:
            for (const engine::Ref<Soldier>& s : field->GetSoldiers())
                targets.emplace_back(s);
            break;
        default:
            return;
    }
    // Dead units are dropped before the places are counted: they never take one.
    sortTarget(targets, pos);
    const float range = getAttackRange();
    // Walked from the back so that erasing leaves the earlier places unchanged. With count 3 and
    // five units sorted by distance, places 4 and 3 go whatever their distance, and the rest stay
    // only if within range.
    for (std::size_t i = targets.size(); i-- > 0;) {
        const bool beyond = engine::Vector3::Distance(targets[i]->transform().position(), pos) > range;
        if (static_cast<std::int64_t>(i) >= count || beyond)
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Only counts the cooldown; the strike is left to the caller or the effect. The counter keeps its
// final value until ReleaseSkill resets it.
void ActiveSkill::OnFrameUpdate() {
    if (!isCooling)
        return;
    if (++coolingTimeCounter >= getCD())
        isCooling = false;
}

}  // namespace GameLogic::Map::Unit
