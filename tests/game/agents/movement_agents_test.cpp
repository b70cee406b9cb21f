/*
 * Steps MoveAgent and FindPathAgent by hand and checks the position, facing and finished state of
 * the unit they move. MoveAgent receives its destination with each Moving call, while
 * FindPathAgent follows its own Path, whose 2D points are (x, z) on the ground. No frames are run:
 * one Moving call is one step whose length is set by speed, so the expected positions can be
 * worked out by counting calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/agents/FindPathAgent.hpp"
#include "game/agents/MoveAgent.hpp"

namespace {

using engine::Vector2;
using engine::Vector3;
using GameLogic::Game::FindPathAgent;
using GameLogic::Game::MoveAgent;

// Compares each axis on its own. A failure is reported at these lines, so loops in the tests add a
// SCOPED_TRACE to tell their cases apart.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Turning toward a direction of zero length can produce NaN, which this detects in any component.
bool Finite(const engine::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

class AgentTest : public ::testing::Test {
protected:
    engine::Transform& Unit(const Vector3& at) {
        engine::Transform& t = world.CreateGameObject("unit").transform();
        t.SetPosition(at);
        return t;
    }

    // Leaves StartMove to the test, because its argument decides whether the walk begins afresh or
    // resumes from where the unit stands. The agent only points at the transform, which belongs to
    // the world.
    FindPathAgent Walker(engine::Transform& t, float speed, std::vector<Vector2> path) {
        FindPathAgent agent;
        agent.Path = std::move(path);
        agent.target = &t;
        agent.speed = speed;
        return agent;
    }

    engine::ManualClock clock;
    engine::World world{clock};
};

TEST_F(AgentTest, AStepOfExactlyTheRemainingDistanceArrivesAndTheNextStepFinishes) {
    engine::Transform& t = Unit({0, 0, 0});
    MoveAgent agent;
    agent.target = &t;
    agent.speed = 1.0f;
    agent.StartMove(true);
    // At speed 1 the first call reaches x = 1 and the second x = 2. Arriving does not yet finish
    // the move; the third call does.
    agent.Moving({2, 0, 0});
    agent.Moving({2, 0, 0});
    ExpectNear(t.position(), {2, 0, 0});
    EXPECT_FALSE(agent.IsFinish());
    agent.Moving({2, 0, 0});
    EXPECT_TRUE(agent.IsFinish());
    ExpectNear(t.position(), {2, 0, 0});
}

TEST_F(AgentTest, AStoppedAgentKeepsItsPlaceAndADestinationLaterContinues) {
    engine::Transform& t = Unit({0, 0, 0});
    MoveAgent agent;
    agent.target = &t;
    agent.speed = 0.5f;
    agent.StartMove(true);
    agent.Moving({5, 0, 0});
    agent.StopMove();
    // A stopped agent still records the new destination, though it does not move.
    agent.Moving({5, 0, 5});
    ExpectNear(t.position(), {0.5f, 0, 0});
    ExpectNear(agent.destPos, {5, 0, 5});
    agent.StartMove(true);
    // The walk goes on from (0.5, 0, 0) straight along z, so one step of 0.5 ends at z = 0.5.
    agent.Moving({0.5f, 0, 5});
    ExpectNear(t.position(), {0.5f, 0, 0.5f});
}

TEST_F(AgentTest, NoSpeedOrANegativeOneTurnsTowardTheGoalButNeverMovesOrFinishes) {
    for (const float speed : {0.0f, -1.0f}) {
        SCOPED_TRACE(speed);
        engine::Transform& a = Unit({0, 0, 0});
        MoveAgent mover;
        mover.target = &a;
        mover.speed = speed;
        mover.StartMove(true);
        for (int i = 0; i < 3; ++i)
            mover.Moving({0, 0, -4});
        ExpectNear(a.position(), {0, 0, 0});
        EXPECT_FALSE(mover.IsFinish());
        ExpectNear(a.forward(), {0, 0, -1});

        engine::Transform& b = Unit({0, 0, 0});
        FindPathAgent walker = Walker(b, speed, {{4, 0}, {8, 0}});
        walker.StartMove(true);
        for (int i = 0; i < 3; ++i)
            walker.Moving();
        ExpectNear(b.position(), {0, 0, 0});
        EXPECT_FALSE(walker.IsFinish());
        ExpectNear(b.forward(), {1, 0, 0});
    }
}

TEST_F(AgentTest, TurningTowardTheUnitsOwnPlaceOrStraightUpKeepsTheRotation) {
    // Differs from the default rotation, so a reset would be noticed as well as a NaN.
    const engine::Quaternion facing = engine::Quaternion::Euler(0, 90, 0);
    engine::Transform& onPoint = Unit({3, 0, 3});
    onPoint.SetRotation(facing);
    FindPathAgent walker = Walker(onPoint, 0.1f, {{3, 3}, {3, 9}});
    walker.StartMove(true);
    // The first path point is the unit's own place, so there is no direction to turn to.
    walker.Moving();
    EXPECT_TRUE(Finite(onPoint.rotation()));
    ExpectNear(onPoint.forward(), facing * Vector3::forward);

    // A flyer spawned on the ground below its first point: the look goes straight up.
    engine::Transform& flyer = Unit({3, 0, 3});
    flyer.SetRotation(facing);
    FindPathAgent high = Walker(flyer, 0.1f, {{3, 3}, {3, 9}});
    high.y = 6.0f;
    high.StartMove(true);
    high.Moving();
    EXPECT_TRUE(Finite(flyer.rotation()));
    ExpectNear(flyer.forward(), facing * Vector3::forward);
    // The walker is put at its height at once, though its speed is only 0.1.
    EXPECT_FLOAT_EQ(flyer.position().y, 6.0f);

    engine::Transform& hero = Unit({1, 0, 1});
    hero.SetRotation(facing);
    MoveAgent mover;
    mover.target = &hero;
    mover.speed = 0.5f;
    mover.StartMove(true);
    // Unlike the walker, this agent climbs by its speed: one step of 0.5 lifts it to y = 0.5.
    mover.Moving({1, 5, 1});
    EXPECT_TRUE(Finite(hero.rotation()));
    ExpectNear(hero.forward(), facing * Vector3::forward);
    ExpectNear(hero.position(), {1, 0.5f, 1});
}

TEST_F(AgentTest, AWalkerOvershootsMiddlePointsAndIsPlacedOnTheLastOne) {
    engine::Transform& t = Unit({0, 0, 0});
    FindPathAgent walker = Walker(t, 0.4f, {{0, 0}, {1, 0}, {1, 1}});
    walker.StartMove(true);
    int steps = 0;
    // The limit of 100 ends the loop if the walker never finishes, and the assertion after it then
    // reports that.
    while (!walker.IsFinish() && steps < 100) {
        walker.Moving();
        ++steps;
        EXPECT_FLOAT_EQ(t.position().y, 0.0f);
    }
    ASSERT_TRUE(walker.IsFinish());
    ExpectNear(t.position(), {1, 0, 1});
    ExpectNear(walker.getTargetPos(), {1, 0, 1});
    const Vector3 at = t.position();
    walker.Moving();
    ExpectNear(t.position(), at);
    EXPECT_LT(steps, 10);
}

TEST_F(AgentTest, AResumedWalkerGoesOnForwardFromThePointItStandsBy) {
    const std::vector<Vector2> lane{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}};
    struct Case {
        Vector3 at;
        int index;
    };
    // The expected indexes fit one rule: take the nearest point, then go on to the next if the
    // unit is closer to that than the segment is long. At x = 6.4 point 3 is nearest and point 4
    // is 1.6 away, less than 2, so the answer is 4. At (5.6, 0.5) point 4 is about 2.45 away, so
    // it stays 3.
    const std::vector<Case> cases = {
        {{4, 0, 0}, 2},        // on a middle point: D equals L, so it stays
        {{6.4f, 0, 0}, 4},     // between 3 and 4, nearer 3: goes on to 4
        {{5.6f, 0, 0.5f}, 3},  // drifted behind 3: back to 3
        {{7.9f, 0, 0}, 4},     // nearest the last point
        {{-3, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.z);
        engine::Transform& t = Unit(c.at);
        FindPathAgent walker = Walker(t, 0.1f, lane);
        EXPECT_EQ(walker.findNode(c.at), c.index);
        walker.StartMove(false);
        EXPECT_EQ(walker.currentIndex(), c.index);
    }
    FindPathAgent empty;
    // Without a path there is no index to give, and -1 says so.
    EXPECT_EQ(empty.findNode({0, 0, 0}), -1);
}

TEST_F(AgentTest, AWalkerStandingOnAMiddlePointOnlyAdvancesOnItsNextStep) {
    engine::Transform& t = Unit({2, 0, 0});
    FindPathAgent walker = Walker(t, 0.5f, {{0, 0}, {2, 0}, {4, 0}});
    walker.StartMove(false);
    ASSERT_EQ(walker.currentIndex(), 1);
    // This step is spent on moving the index from 1 to 2; the unit covers no distance.
    walker.Moving();
    ExpectNear(t.position(), {2, 0, 0});
    EXPECT_EQ(walker.currentIndex(), 2);
}

}  // namespace
