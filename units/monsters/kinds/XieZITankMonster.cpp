/*
 * Chooses by distance between a melee attack and a skill state that this class adds to the base's
 * states. Idle is the hub: it searches, measures the distance and goes on to attack, skill or
 * walk. The skill state counts its own steps, fires once and returns to idle, so the choice is
 * made afresh after each shot.
 */
#include "units/monsters/kinds/XieZITankMonster.hpp"

#include "engine/core/Random.hpp"
#include "game/agents/Facing.hpp"
#include "game/data/GameConst.hpp"
#include "game/level/Level.hpp"
#include "units/base/UnitAnimation.hpp"
#include "units/monsters/kinds/MonsterShots.hpp"
#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Data::GameConst;

namespace {

constexpr float kTankBody = 3.0f;
constexpr float kTankRange = 1.0f;

float Distance(const GameEntity& a, const GameEntity& b) {
    return engine::Vector3::Distance(a.transform().position(), b.transform().position());
}

}  // namespace

void XieZITankMonster::Init() {
    Enemy::Init();
    // SetSkill switches to this state, so its handler has to be registered here first.
    AddStateHandler(GameConst::EntityState_Skill, [this] { skillHandler(); });
    // The body size also widens the skill's reach: against a soldier of body size 0.5 it is 12 +
    // 0.5 + 3 = 15.5.
    bodySize = kTankBody;
    attackRange = kTankRange;
    findTargetRange = kTankRange;
    skillAttackRange = kSkillAttackRange;
}

GameEntity* XieZITankMonster::FindTarget() {
    GameLogic::Game::Level* level = currentLevel.Get();
    if (level == nullptr)
        return nullptr;
    GameEntity* melee = nullptr;
    GameEntity* skill = nullptr;
    for (const auto& ref : level->GetSoldiers()) {
        Soldier* s = ref.Get();
        if (s == nullptr || s->isDead)
            continue;
        const float d = Distance(*s, *this);
        if (d < reachOf(*s))
            melee = s;
        if (d < skillReachOf(*s))
            skill = s;
    }
    return melee != nullptr ? melee : skill;
}

void XieZITankMonster::idleHandler() {
    target = FindTarget();
    if (TargetisDead()) {
        SetWalk();
        return;
    }
    const float d = Distance(*target, *this);
    if (d < reachOf(*target))
        SetAttack();
    else if (d < skillReachOf(*target))
        SetSkill();
    else
        SetWalk();
}

// With a live target the tank heads straight for it instead of taking the base's walk. The
// direction is flattened, so its height stays as it was, and a negative speed counts as zero
// rather than driving it backwards.
void XieZITankMonster::walkHandler() {
    if (TargetisDead()) {
        Enemy::walkHandler();
        return;
    }
    GameEntity& t = *target;
    const engine::Vector3 position = transform().position();
    engine::Vector3 d = t.transform().position() - position;
    d.y = 0.0f;
    GameLogic::Game::FaceToward(transform(), d);
    transform().SetPosition(position + d.normalized() * std::max(speed(), 0.0f));
    // The offset was taken before this step's move, so the distance tested is the one from before
    // it.
    if (d.magnitude() < skillReachOf(t))
        SetIdel();
}

// Draws one of two actions at even odds. The string serves twice: it names the animation now and
// selects the muzzle when the shot leaves. Resetting the counter here matters because a skill
// broken off midway leaves its old count behind.
void XieZITankMonster::SetSkill() {
    _skillAction = engine::Random::Global().value() > 0.5f ? "weipao" : "kaipao";
    _skillAtkTime = 10;
    _skillAtkInterval = 40;
    if (UnitAnimation* anim = animation())
        anim->playAction(_skillAction, 0, 0);
    _skillAtkCounter = 0;
    ChangeState(GameConst::EntityState_Skill);
}

void XieZITankMonster::skillHandler() {
    // Checked on each step, so a target that dies or moves out of reach before the shot cancels
    // it. A distance equal to the reach is kept here, though idleHandler would not start a skill
    // at it.
    if (TargetisDead() || Distance(*target, *this) > skillReachOf(*target)) {
        SetIdel();
        return;
    }
    const std::int32_t c = ++_skillAtkCounter;
    // With the values from SetSkill the shot leaves at step 10 and the state lasts until step 40,
    // unless the target is dead after the shot.
    if (c == _skillAtkTime) {
        engine::Vector3 d = target->transform().position() - transform().position();
        GameLogic::Game::FaceToward(transform(), {d.x, 0.0f, d.z});
        SkillAttackTarget();
        if (TargetisDead()) {
            SetIdel();
            return;
        }
    }
    if (c >= _skillAtkInterval) {
        _skillAtkCounter = 0;
        SetIdel();
    }
}

void XieZITankMonster::SkillAttackTarget() {
    GameEntity* t = target.Get();
    if (t == nullptr)
        return;
    const double a = GetAttack();
    const double r = GetWuXingRelation(WuXingID, t->WuXingID);
    // The element relation shifts the damage by a quarter of the attack per unit: attack 100 with
    // relation 1 gives 125, and relation 0 leaves 100.
    createSkillAttackEffect(a + a * 0.25 * r, kDamagePhysical, *this, *t);
}

void XieZITankMonster::createSkillAttackEffect(double damage, int damageType, GameEntity& self,
                                               GameEntity& aim) {
    // The tail gun is the default; only "kaipao" draws between the two cannons, anew for each
    // shot.
    const engine::Ref<engine::Transform>* muzzle = &weiPaoPos;
    if (_skillAction == "kaipao")
        muzzle = engine::Random::Global().value() > 0.5f ? &paoAtkPos1 : &paoAtkPos2;
    MonsterShots::Fireball(*muzzle, damage, damageType, self, aim);
}

}  // namespace GameLogic::Map::Unit
