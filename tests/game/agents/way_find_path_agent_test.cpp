/*
 * Checks an agent that plans a route over the lanes of its roads and then walks it, one step per
 * Moving call. The route holds the lane points to pass with the destination as its last point, so
 * the tests can check the plan apart from the walk. One agent belongs to the fixture, and Walker
 * sets it up with a new unit, speed and roads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "game/agents/MoveAgent.hpp"
#include "game/agents/WayFindPathAgent.hpp"

namespace {

using engine::Vector2;
using engine::Vector3;
using GameLogic::Game::MoveAgent;
using GameLogic::Game::Way;
using GameLogic::Game::WayFindPathAgent;
using GameLogic::Game::Waypoint;
using Route = std::vector<Vector3>;

// Makes one road out of several lanes, each a list of (x, z) points.
Way Road(std::vector<std::vector<Vector2>> lanes) {
    Way way;
    for (auto& points : lanes)
        way.wayPoints.push_back(Waypoint{std::move(points)});
    return way;
}

// A lane that leaves the origin northward, turns east and comes back south to (10, 0).
const std::vector<Vector2> kHook{{0, 0}, {0, 10}, {10, 10}, {10, 0}};

class WayFindPathAgentTest : public ::testing::Test {
protected:
    // Returns the fixture's own agent, not a copy, so tests may use either name. StartMove comes
    // last, once target, speed and roads are in place.
    WayFindPathAgent& Walker(const Vector3& at, float speed, std::vector<Way> ways) {
        engine::Transform& t = world.CreateGameObject("unit").transform();
        t.SetPosition(at);
        agent.target = &t;
        agent.speed = speed;
        agent.ways = std::move(ways);
        agent.StartMove(true);
        return agent;
    }

    engine::ManualClock clock;
    engine::World world{clock};
    WayFindPathAgent agent;
};

TEST_F(WayFindPathAgentTest, WithoutLanesItWalksAsAStraightMoverDoes) {
    engine::Transform& other = world.CreateGameObject("other").transform();
    other.SetPosition({0, 0, 0});
    MoveAgent straight;
    straight.target = &other;
    straight.speed = 0.7f;
    straight.StartMove(true);
    // The road has a single lane without points, so there is nothing to get on.
    Walker({0, 0, 0}, 0.7f, {Road({{}})});

    const Vector3 dest{3, 1, 2};
    // The destination is about 3.74 away: at 0.7 a step the sixth call arrives and the seventh
    // finishes, so eight calls cover the whole walk.
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE(step);
        straight.Moving(dest);
        agent.Moving(dest);
        EXPECT_EQ(agent.target->position(), straight.target->position());
        EXPECT_EQ(agent.IsFinish(), straight.IsFinish());
    }
    EXPECT_TRUE(agent.IsFinish());
    EXPECT_EQ(agent.target->position(), dest);
}

TEST_F(WayFindPathAgentTest, ItGetsOnTheLaneNearestItFollowsItAndGetsOffNearTheDestination) {
    // The hook's far end is nearer the destination than a second, short lane of another road.
    Walker({-1, 0, 0}, 1.0f, {Road({kHook}), Road({{{40, 40}, {41, 40}}})});
    const Vector3 dest{11, 0, 0};
    agent.Moving(dest);
    EXPECT_EQ(agent.route(), (Route{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}, dest}));

    float furthestNorth = 0.0f;
    // Starts at 1 because the planning call above was already a step.
    int steps = 1;
    for (; !agent.IsFinish() && steps < 100; ++steps) {
        agent.Moving(dest);
        furthestNorth = std::max(furthestNorth, agent.target->position().z);
    }
    EXPECT_TRUE(agent.IsFinish());
    EXPECT_EQ(agent.target->position(), dest);
    // The lane's far side lies at z = 10, while a straight walk would stay at z = 0.
    EXPECT_GT(furthestNorth, 9.5f) << "it went round by the lane, not straight across";
    // 1 to reach the lane, three sides of 10, and 1 to the destination.
    EXPECT_GE(steps, 32) << "the way round is 32 long";
}

TEST_F(WayFindPathAgentTest, ItPlansAgainOnlyWhenTheDestinationMovesByMoreThanAStep) {
    Walker({-1, 0, 0}, 1.0f, {Road({kHook})});
    // The first step of 1 takes the unit from x = -1 onto the lane's start.
    agent.Moving({11, 0, 0});
    agent.Moving({12, 0, 0});  // moved by exactly one step: same route, its end shifted
    EXPECT_EQ(agent.route(), (Route{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {12, 0, 0}}));
    EXPECT_EQ(agent.destPos, Vector3(12, 0, 0));

    // Now more than a step from where it was planned for, beside the lane's start: the unit,
    // standing on that start, gets off the lane there.
    agent.Moving({-1, 0, 1.5f});
    // The lane point nearest (-1, 1.5) is the start, about 1.8 away, so the route gets on and off
    // at the same point.
    EXPECT_EQ(agent.route(), (Route{{0, 0, 0}, {-1, 0, 1.5f}}));
}

TEST_F(WayFindPathAgentTest, AUnitAlreadyOnTheWayToTheNextPointGoesOnRatherThanBack) {
    // The start is about 4 away and the next point about 6, less than the 10 between them, so the
    // unit counts as being on its way.
    Walker({0.5f, 0, 4}, 1.0f, {Road({kHook})});
    agent.Moving({11, 0, 0});
    EXPECT_EQ(agent.route().front(), Vector3(0, 0, 10)) << "nearest is the start, but it is past it";
    agent.target->SetPosition({0.5f, 0, -4});
    // Starting again discards the old route; the unchanged destination alone would not cause a new
    // plan. From z = -4 the next point is 14 away, more than 10, so the start comes first.
    agent.StartMove(true);
    agent.Moving({11, 0, 0});
    EXPECT_EQ(agent.route().front(), Vector3(0, 0, 0)) << "behind the start it goes to the start";
}

TEST_F(WayFindPathAgentTest, StoppedUnmovableOrTargetlessAgentsStayPut) {
    Walker({-1, 0, 0}, 1.0f, {Road({kHook})});
    agent.StopMove();
    agent.Moving({11, 0, 0});
    EXPECT_EQ(agent.target->position(), Vector3(-1, 0, 0));
    EXPECT_EQ(agent.destPos, Vector3(11, 0, 0));

    agent.StartMove(true);
    agent.speed = 0.0f;
    for (int i = 0; i < 5; ++i)
        agent.Moving({11, 0, 0});
    EXPECT_EQ(agent.target->position(), Vector3(-1, 0, 0));
    EXPECT_FALSE(agent.IsFinish());

    // Without a target no route is planned, even though the agent is started and has a speed.
    WayFindPathAgent lost;
    lost.speed = 1.0f;
    lost.StartMove(true);
    lost.Moving({1, 0, 0});
    EXPECT_TRUE(lost.route().empty());
}

}  // namespace
