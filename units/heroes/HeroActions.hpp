#pragma once

#include <cstdint>

#include "units/heroes/goap/GoapAction.hpp"

namespace GameLogic::Map::Unit {

class Hero;

// The four actions every battle hero carries. FindEnemyAction must come before
// AttackEnemyAction among the hero's components: the attack's check needs the target that the
// search's check sets in the same planning call.

// hasTarget false -> true. Its check picks the nearest ground monster within the hero's search
// radius, makes it the hero's target and blocks it; the walk into reach is the agent's move-to.
class FindEnemyAction : public GoapAction {
public:
    FindEnemyAction();

    bool found = false;

    void reset() override { found = false; }
    bool isDone() override { return found; }
    bool checkProceduralPrecondition(engine::GameObject& agent, BlackBoard& bb) override;
    bool perform(engine::GameObject& agent, BlackBoard& bb) override;
    bool requiresInRange() override { return true; }
};

// hasTarget true -> hasTarget false, killEnemy true. Fights the hero's target in cycles of
// attackInterval steps, striking at attackTime, for as long as it lives and stays in reach.
class AttackEnemyAction : public GoapAction {
public:
    AttackEnemyAction();

    bool isFinish = false;
    std::int32_t _attackIntervalCounter = 0;

    void reset() override;
    bool isDone() override { return isFinish; }
    bool checkProceduralPrecondition(engine::GameObject& agent, BlackBoard& bb) override;
    bool perform(engine::GameObject& agent, BlackBoard& bb) override;
    bool requiresInRange() override { return false; }

private:
    // The counter and the hero's dodge mark start over together, so that a cycle cut short
    // after a dodge never carries a dodged hit to the next target.
    void restartCycle(Hero& hero);
};

// idle false -> true, at cost 100: what a hero does with nothing else to do.
class IdleAction : public GoapAction {
public:
    IdleAction();

    bool _isIdle = false;

    void reset() override { _isIdle = false; }
    bool isDone() override { return _isIdle; }
    bool checkProceduralPrecondition(engine::GameObject&, BlackBoard&) override { return true; }
    bool perform(engine::GameObject&, BlackBoard&) override;
    bool requiresInRange() override { return false; }
};

// moveToPos true -> false, at cost 100: walks the hero to the point of the player's move order.
class MoveToPosAction : public GoapAction {
public:
    MoveToPosAction();

    bool _isEnd = false;

    void reset() override { _isEnd = false; }
    bool isDone() override { return _isEnd; }
    bool checkProceduralPrecondition(engine::GameObject&, BlackBoard&) override { return true; }
    bool perform(engine::GameObject& agent, BlackBoard& bb) override;
    bool requiresInRange() override { return false; }
};

}  // namespace GameLogic::Map::Unit
