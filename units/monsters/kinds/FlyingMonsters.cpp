/*
 * Adapts the common monster to flight. Init lifts the walker and the body first, so the walk that
 * Enemy::Init starts is already in the air; the long reach is set afterwards, because Enemy::Init
 * writes the defaults. From there the kinds differ: the dragons shoot at soldiers in reach, one of
 * them flying straight from lane start to end, another kind drops bombs on a counter while
 * walking, and the last speeds up in bursts.
 */
#include "units/monsters/kinds/FlyingMonsters.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/level/Level.hpp"
#include "units/base/UnitAnimation.hpp"
#include "units/monsters/kinds/MonsterShots.hpp"
#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Map::Unit {

namespace {

constexpr float kDragonRange = 12.0f;
constexpr float kDragonBody = 1.0f;

// The walker flies the lane at the flight height, and the monster starts up there: a flyer that
// meets a soldier at once fights it from the air, never from the ground it was made on.
void LiftWalker(Enemy& monster) {
    if (GameLogic::Game::FindPathAgent* walker = monster.agent())
        walker->y = kFlightHeight;
    const engine::Vector3 at = monster.transform().position();
    monster.transform().SetPosition({at.x, kFlightHeight, at.z});
}

float Distance(const GameEntity& a, const GameEntity& b) {
    return engine::Vector3::Distance(a.transform().position(), b.transform().position());
}

}  // namespace

void FeiLongMonster::Init() {
    LiftWalker(*this);
    Enemy::Init();
    attackRange = kDragonRange;
    findTargetRange = kDragonRange;
    bodySize = kDragonBody;
}

GameEntity* FeiLongMonster::FindTarget() {
    GameLogic::Game::Level* level = currentLevel.Get();
    if (level == nullptr)
        return nullptr;
    // There is no early exit: the last live soldier in list order within reach wins, not the
    // nearest. Against a body of 0.5 the reach is 12 + 0.5 + 1 = 13.5, height included.
    GameEntity* found = nullptr;
    for (const auto& ref : level->GetSoldiers()) {
        Soldier* s = ref.Get();
        if (s != nullptr && !s->isDead && Distance(*s, *this) < reachOf(*s))
            found = s;
    }
    return found;
}

void FeiLongMonster::idleHandler() {
    // Searched afresh on each call, so a target set by Block is not kept here.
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

void FeiLongMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    if (engine::Random::Global().value() > 0.5f)
        MonsterShots::Breath(damage, damageType, self, aim);
    else
        MonsterShots::Fireball(self.AttackStartPos, damage, damageType, self, aim);
}

void ELongMonster::Init() {
    FeiLongMonster::Init();
    GameLogic::Game::FindPathAgent* walker = agent();
    if (walker == nullptr || walker->Path.empty())
        return;
    engine::Log::Debug("修改恶龙的飞行轨迹：从开始直接到结尾");
    _orgPath = walker->Path;
    walker->Path = {_orgPath.front(), _orgPath.back()};
    // Enemy::Init has already started the walker on the full lane, so it is started again for the
    // two-point path.
    walker->StartMove(true);
}

void FeiTingMonster::Init() {
    LiftWalker(*this);
    Enemy::Init();
}

void FeiTingMonster::walkHandler() {
    Enemy::walkHandler();
    if (isDead)
        return;
    // With attackTime 10 and attackInterval 60, a bomb falls at count 10 and the count restarts at
    // 60; with an interval of 5 both happen at 10.
    const std::int32_t c = ++_attackIntervalCounter;
    if (c == attackTime)
        AttackTarget();
    // Reached or passed: an interval not longer than the drop frame still drops every cycle.
    if (c >= attackInterval && c >= attackTime) {
        _attackIntervalCounter = 0;
        _attackIsDodged = false;
        if (UnitAnimation* anim = animation())
            anim->playAttack();
    }
}

// Needs no target, unlike the base method, which returns without one.
void FeiTingMonster::AttackTarget() {
    MonsterShots::Bomb(GetAttack(), kDamagePhysical, *this);
    PlayAttackSound();
}

void FeiXingQiuMonster::Init() {
    LiftWalker(*this);
    Enemy::Init();
    ShowParticles(false);
}

void FeiXingQiuMonster::ShowParticles(bool on) {
    engine::ParticleSystem* particles = ps.Get();
    if (particles == nullptr)
        return;
    particles->gameObject().SetActive(on);
    if (on)
        particles->Play();
}

void FeiXingQiuMonster::OnFrameUpdate() {
    Enemy::OnFrameUpdate();
    if (isDead)
        return;
    ++addSpeedFrame;
    GameLogic::Game::FindPathAgent* walker = agent();
    if (addSpeedFrame == kBurstStart) {
        // Changes the walker's copy alone; speed() keeps the normal value, from which the end of
        // the burst restores it.
        if (walker != nullptr)
            walker->speed = kBurstFactor * speed();
        ShowParticles(true);
    } else if (addSpeedFrame >= kBurstEnd) {
        addSpeedFrame = 0;
        if (walker != nullptr)
            walker->speed = speed();
        ShowParticles(false);
    }
}

}  // namespace GameLogic::Map::Unit
