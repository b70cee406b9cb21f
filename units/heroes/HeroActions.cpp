/*
 * Turns a hero's plan into work done call by call. Each constructor states the world facts an
 * action needs and changes, the check decides whether it can be planned, and perform runs
 * repeatedly until the action's done flag is set. The search and the attack share hero->target:
 * the search's check writes it and the attack's check reads it, so the search has to be checked
 * first. The move order travels through the blackboard, where perform reads the point and clears
 * the flag on arrival.
 */
#include "units/heroes/HeroActions.hpp"

#include <any>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/level/Level.hpp"
#include "units/base/UnitAnimation.hpp"
#include "units/heroes/Hero.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

namespace {

Hero* HeroOf(engine::GameObject& agent) {
    return agent.GetComponent<Hero>();
}

// The squared distance from the point of the arrival's test: within √0.1 the hero is there.
constexpr float kArrivedSqr = 0.1f;

}  // namespace

FindEnemyAction::FindEnemyAction() {
    addPrecondition(Hero::kHasTarget, false);
    addEffect(Hero::kHasTarget, true);
}

// The check itself has effects: it sets the hero's target and blocks the monster at planning time,
// before perform runs. A search that finds nobody clears the hero's old target, while a missing
// level or an empty monster list leaves it as it was.
bool FindEnemyAction::checkProceduralPrecondition(engine::GameObject& agent, BlackBoard&) {
    Hero* hero = HeroOf(agent);
    GameLogic::Game::Level* lv = hero != nullptr ? hero->battle() : nullptr;
    if (lv == nullptr || lv->Enemies.empty()) {
        target = nullptr;
        return false;
    }
    const engine::Vector3 own = hero->transform().position();
    Enemy* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const engine::Ref<Enemy>& ref : lv->Enemies) {
        Enemy* e = ref.Get();
        if (e == nullptr || e->isDead || e->isFlying)
            continue;
        const float d = engine::Vector3::Distance(own, e->transform().position());
        // A monster exactly at findTargetRange still counts. With a range of 5 and monsters at 6,
        // 4 and 4 in list order, the first is dropped and the last one wins.
        if (d > hero->findTargetRange)
            continue;
        // A later monster at the same distance replaces the earlier one.
        if (nearest == nullptr || d <= nearestDistance) {
            nearest = e;
            nearestDistance = d;
        }
    }
    if (nearest == nullptr) {
        hero->target = nullptr;
        target = nullptr;
        return false;
    }
    hero->target = nearest;
    nearest->Block(*hero);
    target = &nearest->gameObject();
    return true;
}

// The check has already chosen the target, so one call is enough to finish.
bool FindEnemyAction::perform(engine::GameObject&, BlackBoard&) {
    found = true;
    return true;
}

AttackEnemyAction::AttackEnemyAction() {
    addPrecondition(Hero::kHasTarget, true);
    addEffect(Hero::kHasTarget, false);
    addEffect(Hero::kKillEnemy, true);
}

void AttackEnemyAction::reset() {
    isFinish = false;
    _attackIntervalCounter = 0;
}

// Only the presence of a target is tested here. One that is dead or out of reach still passes, and
// perform then ends the fight at its first call.
bool AttackEnemyAction::checkProceduralPrecondition(engine::GameObject& agent, BlackBoard&) {
    Hero* hero = HeroOf(agent);
    GameEntity* aim = hero != nullptr ? hero->target.Get() : nullptr;
    if (aim == nullptr)
        return false;
    target = &aim->gameObject();
    return true;
}

void AttackEnemyAction::restartCycle(Hero& hero) {
    _attackIntervalCounter = 0;
    hero._attackIsDodged = false;
}

bool AttackEnemyAction::perform(engine::GameObject& agent, BlackBoard&) {
    Hero* hero = HeroOf(agent);
    if (hero == nullptr)
        return false;
    GameEntity* aim = hero->target.Get();
    if (aim != nullptr && !aim->isDead) {
        const float reach = hero->reachOf(*aim);
        const engine::Vector3 d = aim->transform().position() - hero->transform().position();
        if (d.sqrMagnitude() <= reach * reach) {
            if (_attackIntervalCounter == 0) {
                // A new cycle: whatever the last one marked is gone.
                hero->_attackIsDodged = false;
                if (UnitAnimation* anim = hero->animation())
                    anim->playAttack();
            }
            // With attackDodgeTime 5, attackTime 10 and attackInterval 30, call 1 starts the
            // animation, call 5 asks for the dodge, call 10 strikes, calls 11 to 29 wait and call
            // 30 zeroes the counter, so call 31 opens the next cycle.
            const std::int32_t c = ++_attackIntervalCounter;
            if (c < hero->attackTime) {
                // The dodge is settled before the blow, so attackDodgeTime must be below
                // attackTime: from the hit step on, this test is not reached.
                if (c == hero->attackDodgeTime && !aim->isDead && aim->DodgeHit())
                    hero->_attackIsDodged = true;
                return true;
            }
            if (c > hero->attackTime) {
                if (c >= hero->attackInterval)
                    restartCycle(*hero);
                return true;
            }
            hero->lookAtGround(d);
            hero->realAttackTarget();
            if (!hero->TargetisDead()) {
                // An interval not longer than its hit frame restarts after the hit instead of
                // stalling the hero.
                if (c >= hero->attackInterval)
                    restartCycle(*hero);
                return true;
            }
        }
    }
    // Reached when the target is gone, dead, out of reach or killed by this very blow. The target
    // is released and the action ends as done, not as failed.
    restartCycle(*hero);
    hero->target = nullptr;
    isFinish = true;
    return true;
}

IdleAction::IdleAction() {
    Cost = 100.0f;
    addPrecondition(Hero::kIdle, false);
    addEffect(Hero::kIdle, true);
}

bool IdleAction::perform(engine::GameObject&, BlackBoard&) {
    _isIdle = true;
    return true;
}

MoveToPosAction::MoveToPosAction() {
    Cost = 100.0f;
    addPrecondition(Hero::kMoveToPos, true);
    addEffect(Hero::kMoveToPos, false);
}

bool MoveToPosAction::perform(engine::GameObject& agent, BlackBoard& bb) {
    Hero* hero = HeroOf(agent);
    if (hero == nullptr)
        return false;
    // The copy has to outlive movePos, which points into it. The pointer form of any_cast gives
    // null for an empty or differently typed value instead of throwing.
    const std::any stored = bb.GetData(Hero::kMovePos);
    const auto* movePos = std::any_cast<engine::Vector3>(&stored);
    if (movePos == nullptr) {
        // An order without its point: nothing to walk to.
        bb.AddData(Hero::kMoveToPos, false);
        _isEnd = true;
        return true;
    }
    const engine::Vector3 d = *movePos - hero->transform().position();
    // The comparison is between squares: 0.3 away gives 0.09 and counts as arrived, 0.4 away gives
    // 0.16 and walks on.
    if (d.sqrMagnitude() <= kArrivedSqr) {
        engine::Log::Debug("移动到目的地了");
        hero->lookAtGround(d);
        bb.AddData(Hero::kMoveToPos, false);
        hero->stopMove();
        _isEnd = true;
        return true;
    }
    if (GameLogic::Game::MoveAgent* mover = hero->agent()) {
        // The mover is started only when it stands still, but the destination is handed over again
        // at every call.
        if (!mover->Running())
            mover->StartMove(true);
        mover->Moving(*movePos);
    }
    if (UnitAnimation* anim = hero->animation())
        anim->playRun();
    return true;
}

}  // namespace GameLogic::Map::Unit
