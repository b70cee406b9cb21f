/*
 * Runs a unit's logic step: buffs, then skills, then the handler of the current state. The
 * handlers move the unit between idle, walk and attack through SetIdel, SetWalk and SetAttack,
 * which start the animation and switch the state. In the attack state AttackAction counts steps
 * and AttackTarget passes the hit to the target's SetDamage. There GetDamage reduces it, and hp
 * reaching 0 leads through SetDead to DestroySelf. DestroyObject comes last and acts only after
 * DestroySelf.
 */
#include "units/base/GameEntity.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/World.hpp"
#include "game/agents/Facing.hpp"
#include "game/data/GameConst.hpp"
#include "units/base/UnitAnimation.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Data::GameConst;

// Rows: attacker metal, wood, water, fire, earth; columns: the target in the same order.
const std::array<std::array<std::int32_t, 5>, 5> GameEntity::Relation{{
    {0, 2, -1, -2, 1},
    {-2, 0, 1, -1, 2},
    {1, -1, 0, 2, -2},
    {2, 1, -2, 0, -1},
    {-1, -2, 2, 1, 0},
}};

// Ids start at 1, so metal against wood (1, 2) reads row 0, column 1 and gives 2. An id outside 1
// to 5 makes at() throw std::out_of_range.
std::int32_t GameEntity::GetWuXingRelation(int a, int b) {
    return Relation.at(static_cast<std::size_t>(a - 1)).at(static_cast<std::size_t>(b - 1));
}

void GameEntity::set_hp(double value) {
    _hp = value;
    updateHp();
}

void GameEntity::set_mp(double value) {
    _mp = value;
    updateMp();
}

void GameEntity::set_speed(float value) {
    // However slows add up, a unit stands still at worst; it never walks backwards.
    _speed = std::max(value, 0.0f);
    updateSpeed();
}

UnitAnimation* GameEntity::animation() const {
    return _animation.Get();
}

void GameEntity::Awake() {
    _animation = gameObject().GetComponent<UnitAnimation>();
}

// The handlers go in before Init, because ChangeState refuses a state without one and Init ends by
// entering the first state. The lambdas call virtual methods, so a kind's override is what runs.
void GameEntity::Start() {
    _stateHandlers[GameConst::EntityState_Idel] = [this] { idleHandler(); };
    _stateHandlers[GameConst::EntityState_Walk] = [this] { walkHandler(); };
    _stateHandlers[GameConst::EntityState_Attack] = [this] { attackHandler(); };
    _stateHandlers[GameConst::EntityState_Dead] = [this] { deadHandler(); };
    Init();
}

void GameEntity::OnDestroy() {
    _animation = nullptr;
    target = nullptr;
    OnceDamage.clear();
    _currentStateHandler = nullptr;
    _stateHandlers.clear();
}

void GameEntity::OnFrameUpdate() {
    if (isDead)
        return;
    buffs.OnFrameUpdate();
    if (isDead)
        return;
    skills.OnFrameUpdate();
    if (isDead)
        return;
    if (_currentStateHandler)
        _currentStateHandler();
}

void GameEntity::AddStateHandler(std::int32_t state, std::function<void()> handler) {
    _stateHandlers[state] = std::move(handler);
}

// Returns false and changes nothing when the state is already current or has no handler.
bool GameEntity::ChangeState(int state) {
    if (state == _currentState)
        return false;
    const auto handler = _stateHandlers.find(state);
    if (handler == _stateHandlers.end())
        return false;
    _currentState = state;
    _currentStateHandler = handler->second;
    return true;
}

void GameEntity::SetIdel() {
    if (UnitAnimation* anim = animation())
        anim->playIdle();
    ChangeState(GameConst::EntityState_Idel);
}

void GameEntity::SetWalk() {
    if (UnitAnimation* anim = animation())
        anim->playRun();
    ChangeState(GameConst::EntityState_Walk);
}

void GameEntity::SetAttack() {
    // Restarted here because ChangeState does nothing for a unit that is already attacking.
    restartCycle();
    if (UnitAnimation* anim = animation())
        anim->playAttack();
    ChangeState(GameConst::EntityState_Attack);
}

void GameEntity::restartCycle() {
    _attackIntervalCounter = 0;
    _attackIsDodged = false;
}

void GameEntity::idleHandler() {
    target = FindTarget();
    GameEntity* t = target.Get();
    if (t == nullptr)
        return;
    const float distance = engine::Vector3::Distance(t->transform().position(), transform().position());
    if (distance <= t->bodySize + bodySize + attackRange)
        SetAttack();
    else
        SetWalk();
}

void GameEntity::walkHandler() {
    target = FindTarget();
    GameEntity* t = target.Get();
    if (t == nullptr)
        return;
    const engine::Vector3 own = transform().position();
    const engine::Vector3 d = t->transform().position() - own;
    if (d.magnitude() <= attackRange) {
        SetAttack();
        return;
    }
    FaceGround(d);
    // No frame time enters, so speed is a distance per logic step.
    transform().SetPosition(own + d.normalized() * std::max(speed(), 0.0f));
    if (UnitAnimation* anim = animation())
        anim->playRun();
}

void GameEntity::attackHandler() {
    GameEntity* t = target.Get();
    if (!TargetisDead()) {
        const float distance = engine::Vector3::Distance(t->transform().position(), transform().position());
        // The gap is measured between bodies: with attackRange 3 and two bodySize values of 0.5,
        // the centres may be 4 apart.
        if (distance <= attackRange + t->bodySize + bodySize) {
            AttackAction();
            return;
        }
    }
    // A cycle cut short carries neither its count nor its dodge to the next target.
    restartCycle();
    target = nullptr;
    SetIdel();
}

void GameEntity::AttackAction() {
    // With the default frames 4 and 8 and an interval of 20, the dodge is rolled on step 4, the
    // hit lands on step 8 and the count restarts on step 20. With an interval of 5 the cycle still
    // lasts until step 8, as earlier steps return first.
    const std::int32_t c = ++_attackIntervalCounter;
    if (c < attackTime) {
        // Reached only before the hit frame, so an attackDodgeTime at or past attackTime means no
        // roll.
        if (c == attackDodgeTime && !TargetisDead() && target->DodgeHit())
            _attackIsDodged = true;
        return;
    }
    if (c == attackTime) {
        AttackTarget();
        if (TargetisDead()) {
            restartCycle();
            target = nullptr;
            SetIdel();
            return;
        }
    }
    // Reached or passed: an interval not longer than the hit frame, or one that shrank below
    // the running counter, still ends the cycle instead of stalling the unit.
    if (c >= attackInterval) {
        restartCycle();
        if (UnitAnimation* anim = animation())
            anim->playAttack();
    }
}

void GameEntity::AttackTarget() {
    GameEntity* t = target.Get();
    if (t == nullptr)
        return;
    // A dodged hit is still delivered, as 0, so that the target's dodgeDamage and its listeners
    // run.
    t->SetDamage(_attackIsDodged ? 0.0 : GetAttack(), kDamagePhysical, 0);
    PlayAttackSound();
}

bool GameEntity::TargetisDead() {
    const GameEntity* t = target.Get();
    return t == nullptr || t->isDead;
}

double GameEntity::GetAttack() {
    return minAttack + (maxAttack - minAttack) * engine::Random::Global().value();
}

bool GameEntity::DodgeHit() {
    // A roll of 0 would pass the comparison below, so a unit without dodge leaves before it.
    if (dodge == 0)
        return false;
    return engine::Random::Global().Range(0, 100) <= dodge;
}

void GameEntity::SetDamage(double damage, int damageType, int minusDefense) {
    if (isDead || isDestory)
        return;
    if (damage <= 0)
        dodgeDamage();
    const double d = GetDamage(damage, damageType, minusDefense);
    // A copy: a listener may subscribe or unsubscribe others. One that dealt this unit its death
    // ends the hit here, so the unit dies once.
    for (const auto& listener : std::vector(OnceDamage))
        listener(d);
    if (isDead || isDestory)
        return;
    _hp -= d;
    updateHp();
    if (_hp <= 0) {
        _hp = 0;
        updateHp();
        SetDead();
    }
}

// Physical damage of 200 against defence 30 with minusDefense 10 meets 20 percent and comes out as
// 160. Half defence divides in integers, so 35 counts as 17. The clamp keeps the result between 0
// and the full damage, and an unknown type meets no defence.
double GameEntity::GetDamage(double damage, int damageType, int minusDefense) {
    std::int32_t defence = 0;
    switch (damageType) {
        case kDamagePhysical:
            defence = defense;
            break;
        case kDamageMagic:
            defence = magicDefense;
            break;
        case kDamageHalfDefense:
            defence = defense / 2;
            break;
        case kDamageTrue:
            return damage;
        default:
            defence = 0;
            break;
    }
    defence -= std::max(minusDefense, 0);
    defence = std::clamp(defence, 0, 100);
    return damage - defence * damage / 100;
}

void GameEntity::SetDead() {
    isDead = true;
    if (UnitAnimation* anim = animation())
        anim->playDead();
    PlayDeadSound();
    DestroySelf();
}

void GameEntity::DestroySelf() {
    if (isDestory)
        return;
    // Set before the clearing below, so a call that comes back here meanwhile returns at once.
    isDestory = true;
    // The buffs' changes are undone while the unit still holds its values.
    buffs.Clear();
    skills.Clear();
    isDead = true;
    gameObject().SetActive(false);
}

void GameEntity::DestroyObject() {
    if (!isDestory)
        return;
    engine::GameObject& object = gameObject();
    // Keeps a repeated call from asking for the destruction twice.
    if (!object.IsDestroyPending())
        engine::Destroy(object);
}

void GameEntity::FaceGround(const engine::Vector3& direction) {
    GameLogic::Game::FaceToward(transform(), {direction.x, 0.0f, direction.z});
}

}  // namespace GameLogic::Map::Unit
