/*
 * Keeps the path agent moving inside the attack state, so these monsters shoot without stopping.
 * The idle handler picks a target and enters that state. The attack handler then steps the agent,
 * tests for the lane's end, runs the attack cycle and turns the unit, in that order. A target that
 * dies or leaves the cone sends it back to idle, where the search starts again. The derived robot
 * brings its own attack cycle, which notes in _shot which shot is due so that createAttackEffect
 * can pick the muzzle.
 */
#include "units/monsters/kinds/WalkingShooterMonsters.hpp"

#include <cmath>

#include "game/agents/Facing.hpp"
#include "game/level/Level.hpp"
#include "units/base/UnitAnimation.hpp"
#include "units/monsters/kinds/MonsterShots.hpp"
#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Map::Unit {

namespace {

constexpr float kB1Range = 5.0f;
constexpr float kQiuRange = 10.0f;
constexpr float kRadiansToDegrees = 57.29578f;

float Distance(const GameEntity& a, const GameEntity& b) {
    return engine::Vector3::Distance(a.transform().position(), b.transform().position());
}

}  // namespace

void B1RobotMonster::Init() {
    Enemy::Init();
    attackRange = kB1Range;
    findTargetRange = kB1Range;
}

// The heading runs from the robot to the agent's current target position, not along the
// transform's facing: attackHandler turns the transform towards the soldier, so a cone built on
// facing would follow its own target round.
bool B1RobotMonster::InCone(const GameEntity& unit) {
    GameLogic::Game::FindPathAgent* walker = agent();
    if (walker == nullptr)
        return false;
    const engine::Vector3 own = transform().position();
    const engine::Vector3 heading = walker->getTargetPos() - own;
    const engine::Vector3 toUnit = unit.transform().position() - own;
    const float lengths = heading.magnitude() * toUnit.magnitude();
    // A soldier standing on the robot, or a robot on its last point, has no direction: ahead.
    if (!(lengths > 0.0f))
        return true;
    // Rounding can push the quotient just past 1, where acos gives NaN and the comparison fails,
    // losing a soldier straight ahead; hence the clamp. With heading (0, 0, 2) and a soldier at
    // offset (1, 0, 1), the cosine is 2 / 2.83 = 0.71, or 45 degrees: outside the cone.
    const float cosine = std::clamp(engine::Vector3::Dot(heading, toUnit) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * kRadiansToDegrees <= kConeDegrees;
}

GameEntity* B1RobotMonster::FindTarget() {
    GameLogic::Game::Level* level = currentLevel.Get();
    if (level == nullptr)
        return nullptr;
    // The loop has no early exit, so list order decides between several matches, not distance.
    GameEntity* found = nullptr;
    for (const auto& ref : level->GetSoldiers()) {
        Soldier* s = ref.Get();
        if (s == nullptr || s->isDead)
            continue;
        // The reach first: it is cheaper than the cone, and most soldiers are out of it.
        if (Distance(*s, *this) < reachOf(*s) && InCone(*s))
            found = s;
    }
    return found;
}

void B1RobotMonster::idleHandler() {
    target = FindTarget();
    if (TargetisDead()) {
        SetWalk();
        return;
    }
    if (Distance(*target, *this) < reachOf(*target))
        SetAttack();
    else
        SetWalk();
}

// The agent is started before the state changes because attackHandler goes on calling Moving on
// it.
void B1RobotMonster::SetAttack() {
    if (GameLogic::Game::FindPathAgent* walker = agent())
        walker->StartMove(false);
    Enemy::SetAttack();
}

void B1RobotMonster::attackHandler() {
    if (TargetisDead() || !InCone(*target)) {
        SetIdel();
        return;
    }
    GameLogic::Game::FindPathAgent* walker = agent();
    if (walker != nullptr) {
        walker->Moving();
        // Arrival is tested before the attack, so a robot that reaches the end in this step costs
        // its lives and fires no more.
        if (walker->IsFinish()) {
            reachCastle();
            return;
        }
    }
    AttackAction();
    // Tested again because AttackAction may have killed the target or, in the derived robot,
    // cleared it. The height is dropped from the direction so that the robot turns without
    // tilting.
    if (!TargetisDead()) {
        engine::Vector3 d = target->transform().position() - transform().position();
        GameLogic::Game::FaceToward(transform(), {d.x, 0.0f, d.z});
    }
}

void B1RobotMonster::Block(GameEntity&) {}

void B1RobotMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    MonsterShots::RobotFire(self.AttackStartPos, damage, damageType, self, aim);
}

void QiuRobotMonster::Init() {
    B1RobotMonster::Init();
    // These must follow the base Init, which sets both ranges to 5.
    attackRange = kQiuRange;
    findTargetRange = kQiuRange;
}

// One counter times the whole cycle. With attackTime 12, _secondAtkTime 30 and attackInterval 45,
// the shots leave at steps 12 and 30 and the count restarts at 45. Steps before attackTime only
// roll the dodge, once, at attackDodgeTime. A second time below attackTime gives no second shot,
// and an equal one merges with the first.
void QiuRobotMonster::AttackAction() {
    const std::int32_t c = ++_attackIntervalCounter;
    if (c < attackTime) {
        if (c == attackDodgeTime && !TargetisDead() && target->DodgeHit())
            _attackIsDodged = true;
        return;
    }
    const bool secondDue = _secondAtkTime >= attackTime;
    const bool first = c == attackTime;
    const bool second = secondDue && c == _secondAtkTime && !first;
    if (first || second) {
        _shot = first ? 0 : 1;
        AttackTarget();
        // A kill abandons the rest of the cycle; clearing the counter and the dodge flag lets the
        // next target start with a full one.
        if (TargetisDead()) {
            _attackIntervalCounter = 0;
            _attackIsDodged = false;
            target = nullptr;
            SetIdel();
            return;
        }
    }
    // The cycle ends once it has reached or passed its interval and the last shot due in it is
    // out: a second shot due at or after the interval is fired first, never skipped or stalled
    // on.
    const bool lastShotOut = !secondDue || c >= _secondAtkTime || _secondAtkTime > attackInterval;
    if (c >= attackInterval && c >= attackTime && lastShotOut) {
        _attackIntervalCounter = 0;
        _attackIsDodged = false;
        if (UnitAnimation* anim = animation())
            anim->playAttack();
    }
}

void QiuRobotMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    // A missing or empty array slot falls back to the unit's own start position, so the shot is
    // still fired. Each shot carries half: 80 damage becomes 40.
    const engine::Ref<engine::Transform>& muzzle =
        _shot < atkPosArray.size() && atkPosArray[_shot].Get() != nullptr ? atkPosArray[_shot]
                                                                          : self.AttackStartPos;
    MonsterShots::RobotFire(muzzle, damage * 0.5, damageType, self, aim);
}

}  // namespace GameLogic::Map::Unit
