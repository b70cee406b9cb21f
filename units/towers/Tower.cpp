/*
 * Runs a tower from its start to its removal: it loads the numbers, finds and shoots monsters, and
 * answers taps and holds. Init takes the config row first, since the attributes are computed from
 * it, and updateWuXingCombination repeats that computation when links or the build-cost status
 * change. In idle, FindTarget fills `target`; the attack then rolls a value with GetAttack and
 * passes it to createAttackEffect. Derived kinds replace the virtual steps, while NearestMonster
 * and ShotValue are static so that other shooters can use them.
 */
#include "units/towers/Tower.hpp"

#include <any>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/config/PBData.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/agents/Facing.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/links/WuXingTransport.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/skills/Skill.hpp"
#include "units/towers/ArmyFlag.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;

namespace {

// The link bonuses, single-precision constants as the game's numbers are.
constexpr float kSameElementAttackShare = 0.2f;
constexpr float kPairIntervalCut = 0.1f;
constexpr float kRingRangeShare = 0.1f;
// A crit lands on a second draw of at most this.
constexpr float kCritChance = 0.3f;
// Scales the number from GetWuXingRelation into a share of the base damage.
constexpr float kRelationShare = 0.25f;

bool IsElement(std::int32_t id) {
    return id >= 1 && id <= 5;
}

}  // namespace

void Tower::Init() {
    transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    _pb = GameControl::pb();
    if (_pb == nullptr)
        throw std::logic_error("a tower started before the config holder was registered");
    // The row is looked up by id, so the creator must set id before this runs. updateAttr does
    // nothing while _tc is null, which is why this precedes the recomputation.
    _tc = &_pb->GetTowerConfig(id);
    bodySize = kBodySize;
    set_speed(0.0f);
    isDead = false;
    updateWuXingCombination();
    updateSkill();
    findToweRallyPoint();
    // Runs after the lane search so that a point inherited from a replaced tower wins over the
    // nearest lane point. A zero vector means there is none to inherit.
    if (presetRallyPoint.magnitude() > 0.0f)
        rallyPoint = presetRallyPoint;
    SetIdel();
    // The flag keeps a repeated Init from registering the listener twice.
    if (!listening_) {
        EventCenter::addListener(GameLogicEventConst::status_change, *this, &Tower::statusChangeFun);
        listening_ = true;
    }
}

void Tower::updateWuXingCombination() {
    // updateAttr is virtual, so the lambda runs the override of the actual kind between the
    // removal and the return of the buffs.
    buffs.Recompute([this] { updateAttr(); });
}

void Tower::updateAttr() {
    if (_tc == nullptr)
        return;
    const GameLib::Data::TowerConfig& tc = *_tc;
    const WuXingTransport* links = GameControl::wxT();
    minAttack = GameGlobalData::GetTowerMinAttack(tc, false);
    maxAttack = GameGlobalData::GetTowerMaxAttack(tc, false);
    if (links != nullptr && links->checkSameAddition(*this)) {
        // The bonus is a share of the spread, added to both ends: 10 to 30 gives about 4 and
        // becomes 14 to 34. A row with equal ends gains nothing.
        const double a = (maxAttack - minAttack) * kSameElementAttackShare;
        minAttack += a;
        maxAttack += a;
    }
    attackDodgeTime = 1;
    attackInterval = GameGlobalData::GetTowerAttackSpeed(tc);
    attackTime = 2;
    // The cut is rounded down to whole units: an interval of 45 loses 4 and becomes 41, while one
    // below 10 loses nothing.
    if (links != nullptr && links->checkAToBAddition(*this))
        attackInterval -=
            static_cast<std::int32_t>(std::floor(static_cast<float>(attackInterval) * kPairIntervalCut));
    attackRange = GameGlobalData::GetTowerAttackRange(tc);
    if (links != nullptr && links->checkWuXingAddition(*this))
        attackRange += attackRange * kRingRangeShare;
    // Copied after the ring bonus, so search and attack range stay equal: a range of 5 becomes 5.5
    // for both.
    findTargetRange = attackRange;
    WuXingID = tc.WuXing();
    if (engine::Transform* disc = FieldOfViewTransform.Get()) {
        // The disc is one unit across at scale 1, so it is scaled to the diameter: range 5 gives
        // 10. It is also hidden here, so a recomputation during a hold hides it until the next
        // Update shows it again.
        disc->SetLocalScale({2.0f * attackRange, 2.0f * attackRange, 1.0f});
        disc->gameObject().SetActive(false);
    }
}

void Tower::updateSkill() {
    skills.Clear();
}

GameEntity* Tower::NearestMonster(const GameLogic::Game::Level* level, const engine::Vector3& from,
                                  float range, bool withFlying) {
    if (level == nullptr)
        return nullptr;
    GameEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<Enemy>& ref : level->Enemies) {
        Enemy* e = ref.Get();
        // Entries whose monster is gone yield null and are skipped, as are the dead and, without
        // withFlying, the flying.
        if (e == nullptr || e->isDead || (e->isFlying && !withFlying))
            continue;
        const float d = engine::Vector3::Distance(from, e->transform().position());
        // At most, not below: on equal distances the later monster wins.
        if (d <= range && d <= bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    return best;
}

GameEntity* Tower::FindTarget() {
    return NearestMonster(currentLevel.Get(), transform().position(), findTargetRange, findFly);
}

void Tower::idleHandler() {
    // The target is searched anew on each idle step, so a nearer monster replaces the earlier one.
    target = FindTarget();
    const GameEntity* t = target.Get();
    if (t == nullptr || t->isDead)
        return;
    // Matters for kinds whose search range exceeds their attack range: the target is kept, but no
    // attack starts until it is close enough.
    if (engine::Vector3::Distance(transform().position(), t->transform().position()) <= attackRange)
        SetAttack();
}

double Tower::ShotValue(double least, double most, std::int32_t element, const GameEntity* aim) {
    engine::Random& random = engine::Random::Global();
    const double base = least + (most - least) * random.value();
    // Each term is added from base and not from the running value, so the bonuses do not multiply
    // each other. With base 100, a crit status of 0.5 that lands and the double-damage time
    // running, the sum is 100 + 50 + 200 = 350.
    double value = base;
    const float crit = GameGlobalData::GetStatus(BuffType::CritDamage);
    // The second draw is made only while the crit status is above zero.
    if (crit > 0.0f && random.value() <= kCritChance)
        value += base * crit;
    const std::int64_t doubleEnd = GameGlobalData::GetStatusTime(BuffType::DoubleDamageDuration);
    if (doubleEnd >= 1 && GameControl::ServerTime() < doubleEnd)
        value += 2.0 * base;
    // An element outside 1-5 (a row without one) has no relation: it neither adds nor takes.
    if (aim != nullptr && IsElement(element) && IsElement(aim->WuXingID)) {
        // A relation of 1 would add a quarter of the base, and one of -1 would take a quarter
        // away.
        const float share = static_cast<float>(GetWuXingRelation(element, aim->WuXingID)) * kRelationShare;
        value += base * share;
    }
    return value;
}

double Tower::GetAttack() {
    return ShotValue(minAttack, maxAttack, WuXingID, target.Get());
}

void Tower::AttackTarget() {
    GameEntity* t = target.Get();
    if (t == nullptr)
        return;
    double damage = GetAttack();
    // A dodged shot still flies and sounds; it only carries 0.
    if (_attackIsDodged)
        damage = 0.0;
    createAttackEffect(damage, DamageType, *this, *t);
    PlayAttackSound();
}

void Tower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& t) {
    TowerShots::LaunchHoming<BaseEffectGuangQiu>({.path = EffectPath::guangjian,
                                                  .from = TowerShots::StartOf(self),
                                                  .damage = damage,
                                                  .damageType = damageType},
                                                 self, t);
}

void Tower::damageEnemy(GameEntity* ge) {
    if (ge == nullptr || ge->isDead)
        return;
    // The value is rolled at the moment of the hit, so statuses that changed during the flight
    // count, unlike in AttackTarget, which rolls at launch.
    double damage = GetAttack();
    if (_attackIsDodged)
        damage = 0.0;
    ge->SetDamage(damage, DamageType, 0);
}

void Tower::findToweRallyPoint() {
    const GameLogic::Game::Level* level = currentLevel.Get();
    // Without a level the rally point keeps its former value; with a level that has no lane points
    // it becomes zero.
    if (level == nullptr)
        return;
    const engine::Vector3 own = transform().position();
    float best = 9999999.0f;
    rallyPoint = engine::Vector3::zero;
    for (const GameLogic::Game::Way& way : level->Ways)
        for (const GameLogic::Game::Waypoint& lane : way.wayPoints)
            for (const engine::Vector2& p : lane.points) {
                // Lane points are flat, and their y is the world's z. For a tower at the origin,
                // the point (3, 4) lies 5 away and gives the rally point (3, 0, 4).
                const float dx = p.x - own.x;
                const float dz = p.y - own.z;
                const float d = std::sqrt(dx * dx + dz * dz);
                // Strictly below, so on equal distances the earlier point stays, the reverse of
                // NearestMonster.
                if (d < best) {
                    best = d;
                    rallyPoint = {p.x, 0.0f, p.y};
                }
            }
}

void Tower::ShowAttackRangeView(bool show) {
    if (engine::Transform* disc = FieldOfViewTransform.Get())
        disc->gameObject().SetActive(show);
}

void Tower::statusChangeFun(std::string_view, const GameLib::Event::EventData& data) {
    // The pointer form of any_cast yields null for a payload of another type instead of throwing,
    // so other data under this event is ignored.
    const auto* status = std::any_cast<BuffType>(&data);
    if (status != nullptr && *status == BuffType::TowerBuildCostGoldDecrease)
        updateWuXingCombination();
}

void Tower::UpgradeSkillLevel(std::int32_t skillId) {
    if (Skill* skill = skills.GetSkillById(skillId))
        skill->UpgradeLevel();
}

void Tower::OnPointerDown(const engine::PointerEventData&) {
    downTime = engine::Time::Current().realtimeSinceStartup();
    isDown = true;
}

void Tower::Update() {
    if (!isDown)
        return;
    // Once the hold time is reached this repeats on each call until release, which does no harm
    // since it sets the same values again.
    if (engine::Time::Current().realtimeSinceStartup() - downTime >= kHoldSeconds) {
        isPress = true;
        ShowAttackRangeView(true);
    }
}

void Tower::OnPointerUp(const engine::PointerEventData&) {
    isDown = false;
    // A press that lasted the hold time is a hold even when no frame saw it pass.
    const bool held = isPress || engine::Time::Current().realtimeSinceStartup() - downTime >= kHoldSeconds;
    isPress = false;
    if (!held) {
        // The payload has the type Tower* whatever the kind, and any_cast matches exact types, so
        // listeners have to ask for Tower*.
        Tower* self = this;
        EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader, self);
        // The HUD's info record is made from the tower it receives.
        EventCenter::dispatchEvent(GameLogicEventConst::showSelectEntityInfo, self);
    }
    ShowAttackRangeView(false);
}

void Tower::DestroySelf() {
    // DestroySelf and OnDestroy both do this cleanup; the flag and the emptied armyFlag make the
    // second pass do nothing, whichever comes first.
    if (listening_) {
        EventCenter::removeListener(GameLogicEventConst::status_change, *this, &Tower::statusChangeFun);
        listening_ = false;
    }
    dropFlag();
    GameEntity::DestroySelf();
}

void Tower::dropFlag() {
    // A flag left on the ground would move the rally point of a tower that is gone.
    if (ArmyFlag* flag = armyFlag.Get(); flag != nullptr && !flag->gameObject().IsDestroyPending())
        engine::Destroy(flag->gameObject());
    armyFlag = nullptr;
}

void Tower::OnDestroy() {
    if (listening_) {
        EventCenter::removeListener(GameLogicEventConst::status_change, *this, &Tower::statusChangeFun);
        listening_ = false;
    }
    dropFlag();
    currentLevel = nullptr;
    GameEntity::OnDestroy();
}

void Tower::TurnToTarget(engine::Transform* part) const {
    const GameEntity* t = target.Get();
    if (part == nullptr || t == nullptr || t->isDead)
        return;
    const engine::Vector3 d = t->transform().position() - transform().position();
    // The height difference is dropped so that the part turns without tilting: an offset of (3, 2,
    // 4) becomes (3, 0, 4).
    GameLogic::Game::FaceToward(*part, {d.x, 0.0f, d.z});
}

}  // namespace GameLogic::Map::Unit
