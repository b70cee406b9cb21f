/*
 * Runs a soldier's fight as a state machine stepped by handlers. Idle picks a target and may block
 * it, walk closes the distance, and attack counts steps up to the hit and the end of the cycle,
 * then returns to idle. The target, the block flag and the attack counter carry the fight from one
 * step to the next. Init must run first, since it creates the movement agent and registers the
 * skill and teleport handlers. Kinds change the numbers through updateAttr and the delivery of a
 * hit through createAttackEffect.
 */
#include "units/soldiers/Soldier.hpp"

#include <any>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/agents/Facing.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/SoundName.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "screens/battle/EntityInfoData.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectDodge.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/TakeFromPool.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/skills/Skill.hpp"
#include "units/soldiers/SoldierAnimation.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameConst;

namespace {

constexpr float kSpeed = 0.05f;
constexpr float kBodySize = 0.5f;
// The share of the element relation that is added to a hit; see AttackTarget.
constexpr float kRelationShare = 0.25f;

bool Gone(const GameEntity* unit) {
    return unit == nullptr || unit->isDead;
}

}  // namespace

void Soldier::Init() {
    createBar();
    // The agent is made before updateAttr, because updateSpeed passes the speed on only when an
    // agent exists.
    _agent = std::make_unique<GameLogic::Game::MoveAgent>();
    _agent->target = &transform();
    AddStateHandler(GameConst::EntityState_Skill, [this] { skillHandler(); });
    AddStateHandler(kStateTeleport, [this] { TeleportToPosHandler(); });
    updateAttr();
    updateSkill();
    // The bonus comes after updateAttr, which overwrites maxHp; hp is then refilled to the raised
    // maximum.
    const float extra = GameLogic::Data::GameGlobalData::GetStatus(GameLogic::Data::BuffType::SoldierHp);
    if (extra > 0.0f) {
        maxHp += extra;
        set_hp(maxHp);
    }
    SetIdel();
}

void Soldier::createBar() {
    HpMpBar& bar = GameControl::CreateFromTemplate<HpMpBar>("hpbar", GameLogic::Data::TemplatePath::bar);
    bar.transform().SetParent(&transform(), false);
    _bar = &bar;
    const std::vector<engine::MeshRenderer*> meshes =
        gameObject().GetComponentsInChildren<engine::MeshRenderer>();
    if (meshes.empty())
        return;
    // Starting from the first mesh, not from empty bounds, keeps the origin out of the union. The
    // bar then sits 0.01 above the highest point; without meshes it keeps its place under the
    // parent.
    engine::Bounds bounds = meshes.front()->bounds();
    for (const engine::MeshRenderer* mesh : meshes)
        bounds.Encapsulate(mesh->bounds());
    bar.transform().SetPosition(
        {bounds.center.x, bounds.center.y + bounds.extents.y + 0.01f, bounds.center.z});
}

void Soldier::setCommon() {
    set_speed(kSpeed);
    bodySize = kBodySize;
    dodge = 0;
    velocity = engine::Vector3::zero;
}

void Soldier::updateAttr() {
    // Growth is 10% per level, rounded up before the multipliers. Level 1 gives 15 * 6 = 90 hp and
    // 18 to 21.6 attack; level 2 gives 17 * 6 = 102 hp and 21 to 25.2 attack.
    const float scale = std::pow(1.1f, static_cast<float>(level - 1));
    const double hpValue = std::ceil(15.0f * scale) * 4.0 * 1.5;
    maxHp = hpValue;
    set_hp(hpValue);
    const double attack = std::ceil(12.0f * scale);
    minAttack = attack * 1.5;
    maxAttack = attack * 1.2 * 1.5;
    defense = 15;
    magicDefense = 15;
    attackInterval = 30;
    attackTime = 15;
    attackDodgeTime = 8;
    attackRange = 1.0f;
    findTargetRange = 5.0f;
    WuXingID = engine::Random::Global().Range(1, 6);
    setCommon();
}

// Fields a kind leaves out of its SoldierStats arrive here as the struct's defaults and overwrite
// what the soldier had.
void Soldier::applyStats(const SoldierStats& stats) {
    id = stats.id;
    WuXingID = stats.element;
    maxHp = stats.hp;
    set_hp(stats.hp);
    minAttack = stats.minAttack;
    maxAttack = stats.maxAttack;
    defense = stats.defense;
    magicDefense = stats.magicDefense;
    attackInterval = stats.attackInterval;
    attackTime = stats.attackTime;
    attackDodgeTime = stats.attackDodgeTime;
    attackRange = stats.attackRange;
    findTargetRange = stats.findTargetRange;
    DamageType = stats.damageType;
    findFly = stats.findFly;
    setCommon();
}

void Soldier::launchHoming(std::string_view path, double damage, int damageType, GameEntity& aim) {
    TowerShots::LaunchHoming<BaseEffectGuangQiu>(
        {.path = path, .from = TowerShots::StartOf(*this), .damage = damage, .damageType = damageType}, *this,
        aim);
}

void Soldier::updateSpeed() {
    if (_agent)
        _agent->speed = speed();
}

// The soldier's own level wins; the running one serves a soldier whose level was not set or is
// gone.
GameLogic::Game::Level* Soldier::battle() const {
    if (GameLogic::Game::Level* own = currentLevel.Get())
        return own;
    return GameControl::currentLevel();
}

bool Soldier::inReach(const GameEntity& other) const {
    const float reach = reachOf(other);
    const engine::Vector3 d = other.transform().position() - transform().position();
    // Comparing squares avoids a root. With range 1 and two bodies of 0.5, reach is 2, so a
    // squared distance of 4 still counts. Height is part of the distance.
    return d.sqrMagnitude() <= reach * reach;
}

void Soldier::lookAtGround(const GameEntity& other) {
    FaceGround(other.transform().position() - transform().position());
}

// Keeps the nearest free and the nearest engaged monster apart in one pass. A free one wins even
// when farther away: free at 4.5 beats engaged at 1. The result is null when nothing is in range.
GameEntity* Soldier::FindTarget() {
    const GameLogic::Game::Level* lv = battle();
    if (lv == nullptr)
        return nullptr;
    const engine::Vector3 own = transform().position();
    GameEntity* engaged = nullptr;
    GameEntity* free = nullptr;
    float engagedDistance = std::numeric_limits<float>::max();
    float freeDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<Enemy>& ref : lv->Enemies) {
        Enemy* e = ref.Get();
        if (Gone(e) || (e->isFlying && !findFly))
            continue;
        const float d = engine::Vector3::Distance(own, e->transform().position());
        if (d > findTargetRange)
            continue;
        // A monster whose fighter has fallen is free again: nobody holds it any more.
        const GameEntity* its = e->target.Get();
        if (Gone(its) || its == this) {
            // On equal distances the later monster in the list wins.
            if (d <= freeDistance) {
                free = e;
                freeDistance = d;
            }
        } else if (d <= engagedDistance) {
            engaged = e;
            engagedDistance = d;
        }
    }
    return free != nullptr ? free : engaged;
}

void Soldier::idleHandler() {
    // A block lasts while the monster fights this soldier; once it has turned to another unit
    // the soldier lets go, so that no monster is ever held by two soldiers.
    if (_isBlock) {
        const auto* held = dynamic_cast<const Enemy*>(target.Get());
        if (held != nullptr && !held->isDead && held->target.Get() != this)
            _isBlock = false;
    }
    // A soldier without a block searches again on each idle step, so it may change targets between
    // attack cycles.
    if (!_isBlock)
        target = FindTarget();
    // The target died or vanished, perhaps while blocked, so the block is dropped before a new
    // search.
    if (TargetisDead()) {
        _isBlock = false;
        target = FindTarget();
    }
    if (TargetisDead())
        return;
    GameEntity& aim = *target;
    // Only a ground monster with no living target is blocked. One that is busy with another unit
    // is still attacked, but not held.
    if (auto* monster = dynamic_cast<Enemy*>(&aim);
        monster != nullptr && !monster->isFlying && Gone(monster->target.Get()) && !_isBlock) {
        _isBlock = true;
        monster->Block(*this);
    }
    if (inReach(aim)) {
        lookAtGround(aim);
        SetAttack();
    } else {
        SetWalk();
    }
}

void Soldier::walkHandler() {
    if (TargetisDead()) {
        SetIdel();
        return;
    }
    GameEntity& aim = *target;
    if (!inReach(aim)) {
        // The destination is refreshed on each step because the target may move.
        _agent->Moving(aim.transform().position());
        return;
    }
    // SetAttack has no override here that stops the agent, unlike SetIdel, so it is stopped by
    // hand.
    _agent->StopMove();
    lookAtGround(aim);
    SetAttack();
}

void Soldier::attackHandler() {
    if (!TargetisDead()) {
        if (inReach(*target)) {
            AttackAction();
            // AttackAction may have killed or cleared the target, so it is checked again before
            // turning to it.
            if (!TargetisDead())
                lookAtGround(*target);
            return;
        }
        // A target that slipped out of reach is dropped rather than chased; idle then chooses
        // afresh.
        target = nullptr;
    }
    SetIdel();
}

void Soldier::endCycle() {
    _attackIntervalCounter = 0;
    _attackIsDodged = false;
}

// One step of the cycle. With the base numbers, the dodge is rolled at step 8, the hit lands at
// step 15 and the cycle ends at step 30. The dodge step must lie before attackTime, or it is never
// rolled.
void Soldier::AttackAction() {
    const std::int32_t c = ++_attackIntervalCounter;
    if (c < attackTime) {
        if (c == attackDodgeTime && !TargetisDead() && target->DodgeHit())
            _attackIsDodged = true;
        return;
    }
    if (c == attackTime) {
        AttackTarget();
        // A kill ends the cycle at once instead of waiting out the interval.
        if (TargetisDead()) {
            endCycle();
            target = nullptr;
            SetIdel();
            return;
        }
    }
    // Reached or passed: an interval not longer than the hit frame ends the cycle right after
    // the hit instead of stalling the soldier.
    if (c >= attackInterval) {
        endCycle();
        SetIdel();
    }
}

void Soldier::AttackTarget() {
    GameEntity* aim = target.Get();
    if (aim == nullptr)
        return;
    const double a = GetAttack();
    const double r = GetWuXingRelation(WuXingID, aim->WuXingID);
    // With an attack of 20, a relation of 1 gives 25 and a relation of -1 gives 15. A dodged hit
    // is still delivered, with 0 damage, and its sound still plays.
    const double damage = _attackIsDodged ? 0.0 : a + a * (r * kRelationShare);
    createAttackEffect(damage, DamageType, *this, *aim);
    PlayAttackSound();
}

void Soldier::createAttackEffect(double damage, int damageType, GameEntity&, GameEntity& aim) {
    // The damage lands within this call, so AttackAction sees a kill in the same step.
    aim.SetDamage(damage, damageType, 0);
}

void Soldier::SetIdel() {
    if (_agent)
        _agent->StopMove();
    GameEntity::SetIdel();
}

void Soldier::SetWalk() {
    if (_agent)
        _agent->StartMove(true);
    GameEntity::SetWalk();
}

void Soldier::SetSkill() {
    // An animation of another type plays no skill clip, but the state still changes.
    if (auto* anim = dynamic_cast<SoldierAnimation*>(animation()))
        anim->playSkill1();
    ChangeState(GameConst::EntityState_Skill);
}

void Soldier::skillHandler() {
    SkillAction();
}

void Soldier::SkillToTarget() {
    // The negative test must come first, as the cast would turn -1 into a huge index.
    if (releaseSkillIndex < 0 || static_cast<std::size_t>(releaseSkillIndex) >= skills.list.size())
        return;
    skills.GetSkillByIndex(static_cast<std::size_t>(releaseSkillIndex)).ReleaseSkill();
}

void Soldier::Teleport(const engine::Vector3& pos) {
    _teleportPos = pos;
    GameControl::playSound(GameLogic::Data::SoundName::huo);
    if (_agent)
        _agent->StopMove();
    if (UnitAnimation* anim = animation())
        anim->playIdle();
    ChangeState(kStateTeleport);
}

void Soldier::TeleportToPosHandler() {
    // The landing point is up to 2.5 units from the stored position on x and on z.
    transform().SetPosition(randomPos(_teleportPos, 5.0f, 5.0f));
    SetIdel();
}

// A center x of 10 and a width of 2 give x between 9 and 11; the height is 0 whatever the center's
// is. Swapping the two draws would change the points a given random sequence yields.
engine::Vector3 Soldier::randomPos(const engine::Vector3& center, float sizeW, float sizeH) {
    engine::Random& random = engine::Random::Global();
    const float x = random.Range(center.x - sizeW / 2.0f, center.x + sizeW / 2.0f);
    const float z = random.Range(center.z - sizeH / 2.0f, center.z + sizeH / 2.0f);
    return {x, 0.0f, z};
}

void Soldier::PlayDeadSound() {
    GameControl::playSound(engine::Random::Global().value() > 0.5f ? GameLogic::Data::SoundName::dead1
                                                                   : GameLogic::Data::SoundName::dead2);
}

void Soldier::createDodgedEffect() {
    engine::GameObject* object = TakeFromPool(EffectPath::shanbi, transform().position());
    if (object == nullptr)
        return;
    if (auto* marker = object->GetComponent<EffectDodge>()) {
        marker->path = EffectPath::shanbi;
        marker->Play();
        GameLogic::Control::EffectManager::addEffect(*marker);
    }
}

void Soldier::updateHp() {
    HpMpBar* hpBar = _bar.Get();
    // Guards the division against a zero maxHp and leaves the bar at its last value when hp is
    // negative.
    if (hp() >= 0 && maxHp > 0 && hpBar != nullptr)
        hpBar->updateHp(static_cast<float>(hp() / maxHp));
}

void Soldier::DestroySelf() {
    // Read before the base call, which may set the flag; a repeated call then stops short of
    // parking or destroying the object twice.
    const bool wasDestroyed = isDestory;
    GameEntity::DestroySelf();
    if (wasDestroyed)
        return;
    if (_agent)
        _agent->StopMove();
    // Uses the soldier's own level, not battle(): without one, or with one about to be destroyed,
    // there is no parent to wait under.
    GameLogic::Game::Level* lv = currentLevel.Get();
    // As for monsters: the hidden soldier waits under the level until the level drops it.
    if (lv == nullptr || lv->gameObject().IsDestroyPending())
        DestroyObject();
    else
        transform().SetParent(&lv->transform(), true);
}

void Soldier::OnDestroy() {
    _agent.reset();
    _bar = nullptr;
    currentLevel = nullptr;
    GameEntity::OnDestroy();
}

void Soldier::OnPointerClick(const engine::PointerEventData&) {
    EntityInfoData record;
    record.soldier(*this);
    // The event carries a pointer to a local record, so a listener must copy what it needs before
    // returning.
    GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::showSelectEntityInfo,
                                               std::any(&record));
}

}  // namespace GameLogic::Map::Unit
