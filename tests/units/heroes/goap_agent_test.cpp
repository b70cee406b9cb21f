/*
 * Drives a HeroGoapAgent step by step and checks the calls it makes to its provider and actions.
 * The fakes write their calls into one shared journal, which Step empties before each update, so
 * an expectation shows the calls of a single step in their order. A test adds its actions, sets
 * the world facts and goals, and then calls Start, because the agent loads its actions when it
 * starts. Planning, moving and performing take separate steps, which is why many tests call Step
 * once or more before the one they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "tests/units/heroes/GoapFakes.hpp"
#include "units/heroes/goap/HeroGoapAgent.hpp"

namespace {

using GameLogic::Map::Unit::HeroGoapAgent;
using GoapTest::Facts;
using GoapTest::FakeAction;
using GoapTest::FakeProvider;
using GoapTest::Labels;
using GoapTest::WithoutChecks;

// An agent on a unit with a fake provider; the actions are added as components before the agent
// starts, so it loads them in component order.
class GoapAgentTest : public ::testing::Test {
protected:
    void SetUp() override { provider.journal = &journal; }

    FakeAction& Action(std::string name, std::vector<std::pair<std::string, bool>> pre,
                       std::vector<std::pair<std::string, bool>> eff, float cost = 1.0f) {
        // To be called before Start. Every action made here has the same C++ type, so the tests
        // tell them apart by label or address.
        FakeAction& action = unit.AddComponent<FakeAction>();
        action.journal = &journal;
        action.Setup(std::move(name), std::move(pre), std::move(eff), cost);
        return action;
    }

    HeroGoapAgent& Start() {
        HeroGoapAgent& agent = unit.AddComponent<HeroGoapAgent>();
        world.FlushStarts();
        return agent;
    }

    // One agent step; the journal of that step without the checks.
    Labels Step(HeroGoapAgent& agent) {
        // Clears the journal first, which also drops anything written since the previous step. The
        // checks are filtered out because their number depends on the planner's search.
        journal.clear();
        agent.OnFrameUpdate();
        return WithoutChecks(journal);
    }

    // The order of these members matters: each initialiser uses the one above it, from the clock
    // through the world and the unit to the provider.
    engine::ManualClock clock;
    engine::World world{clock};
    engine::GameObject& unit = world.CreateGameObject("unit");
    FakeProvider& provider = unit.AddComponent<FakeProvider>();
    std::vector<std::string> journal;
};

TEST_F(GoapAgentTest, StartingFindsTheProviderAndLoadsTheActionsInComponentOrder) {
    FakeAction& find = Action("find", {{"hasTarget", false}}, {{"hasTarget", true}});
    FakeAction& attack = Action("attack", {{"hasTarget", true}}, {{"killEnemy", true}});
    HeroGoapAgent& agent = Start();
    EXPECT_EQ(agent.DataProvider(), &provider);
    EXPECT_EQ(provider.Agent(), &agent);
    EXPECT_EQ(agent.AvailableActions(), (std::vector<GoapAction*>{&find, &attack}));
    EXPECT_EQ(HeroGoapAgent::prettyPrint(agent.AvailableActions()),
              find.TypeName() + ", " + attack.TypeName() + ", ");
    // Both actions share one type, so the lookup by type returns the first in component order.
    EXPECT_EQ(agent.GetAction(typeid(FakeAction)), &find);
    agent.RemoveAction(find);
    EXPECT_EQ(agent.AvailableActions(), (std::vector<GoapAction*>{&attack}));
}

// The first goal has no action that leads to it and is passed over. Both killEnemy and idle could
// be planned, and killEnemy wins by its place in the goals. Planning, performing and finishing
// take one step each, so the next plan appears in the fourth step.
TEST_F(GoapAgentTest, GoalsArePlannedInOrderAndTheFirstPlanFoundRuns) {
    Action("idle", {{"idle", false}}, {{"idle", true}}, 100.0f);
    Action("fight", {{"hasTarget", true}}, {{"killEnemy", true}});
    provider.world = Facts({{"hasTarget", true}, {"idle", false}});
    provider.goals = Facts({{"moveToPos", false}, {"killEnemy", true}, {"idle", true}});
    HeroGoapAgent& agent = Start();
    EXPECT_EQ(Step(agent), (Labels{"planFound:killEnemy:1"}));
    ASSERT_EQ(agent.CurrentActions().size(), 1u);
    EXPECT_EQ(static_cast<FakeAction*>(agent.CurrentActions().front())->label, "fight");
    // Performed in the next step, removed once done in the step after, which plans no more.
    EXPECT_EQ(Step(agent), (Labels{"perform:fight"}));
    EXPECT_EQ(Step(agent), (Labels{"actionsFinished"}));
    EXPECT_FALSE(agent.hasActionPlan());
    EXPECT_EQ(Step(agent), (Labels{"planFound:killEnemy:1"}));
}

// With no steps to do, the action counts as done before perform is called, so the journal shows
// only the end of the plan.
TEST_F(GoapAgentTest, APlanDoneAtItsFirstStepFinishesWithoutTheDoneLog) {
    FakeAction& idle = Action("idle", {{"idle", false}}, {{"idle", true}});
    idle.stepsToDone = 0;
    provider.world = Facts({{"idle", false}});
    provider.goals = Facts({{"idle", true}});
    HeroGoapAgent& agent = Start();
    Step(agent);
    engine::LogCapture log;
    EXPECT_EQ(Step(agent), (Labels{"actionsFinished"}));
    EXPECT_FALSE(log.Contains("Done actions"));
}

// Neither goal can be planned: no action gives killEnemy, and idle needs the fact to be false
// while the world already has it true. A goal that the world already meets therefore yields no
// plan either.
TEST_F(GoapAgentTest, NoPlanForAnyGoalLogsFailsAndPlansAgainNextStep) {
    Action("idle", {{"idle", false}}, {{"idle", true}});
    provider.world = Facts({{"idle", true}});
    provider.goals = Facts({{"killEnemy", true}, {"idle", true}});
    HeroGoapAgent& agent = Start();
    engine::LogCapture log;
    EXPECT_EQ(Step(agent), (Labels{"planFailed"}));
    EXPECT_TRUE(log.Contains("<color=orange>Failed Plan:</color>killEnemy-> idle-> GOAL"));
    EXPECT_EQ(Step(agent), (Labels{"planFailed"}));
}

// The action did run, as the journal shows, but its false result ends the plan in the same step.
// Planning starts again only in the step after.
TEST_F(GoapAgentTest, AFailedStepAbortsThePlanAndTheAgentPlansAgain) {
    FakeAction& fight = Action("fight", {{"hasTarget", true}}, {{"killEnemy", true}});
    fight.performResult = false;
    provider.world = Facts({{"hasTarget", true}});
    provider.goals = Facts({{"killEnemy", true}});
    HeroGoapAgent& agent = Start();
    Step(agent);
    EXPECT_EQ(Step(agent), (Labels{"perform:fight", "planAborted"}));
    EXPECT_EQ(Step(agent), (Labels{"planFound:killEnemy:1"}));
}

// Two refused moves and the one that arrives make three moveAgent calls. The action is performed
// one step later, because arriving only takes the move state off the stack and uses up that step.
TEST_F(GoapAgentTest, AnActionNeedingRangeWaitsForTheMoveThenPerformsNextStep) {
    FakeAction& fight = Action("fight", {{"hasTarget", true}}, {{"killEnemy", true}});
    fight.inRangeNeeded = true;
    provider.world = Facts({{"hasTarget", true}});
    provider.goals = Facts({{"killEnemy", true}});
    provider.movesBeforeInRange = 2;
    HeroGoapAgent& agent = Start();
    Step(agent);
    EXPECT_EQ(Step(agent), Labels{});  // move-to pushed
    EXPECT_EQ(Step(agent), (Labels{"moveAgent"}));
    EXPECT_EQ(Step(agent), (Labels{"moveAgent"}));
    EXPECT_EQ(Step(agent), (Labels{"moveAgent"}));  // in range: move-to pops itself
    EXPECT_EQ(Step(agent), (Labels{"perform:fight"}));
}

TEST_F(GoapAgentTest, AbortingDuringTheMoveDropsTheMoveAndThePerformStates) {
    FakeAction& fight = Action("fight", {{"hasTarget", true}}, {{"killEnemy", true}});
    fight.inRangeNeeded = true;
    provider.world = Facts({{"hasTarget", true}});
    provider.goals = Facts({{"killEnemy", true}});
    provider.movesBeforeInRange = 100;
    HeroGoapAgent& agent = Start();
    Step(agent);
    Step(agent);
    EXPECT_EQ(Step(agent), (Labels{"moveAgent"}));
    // The move state lies on top of the perform state. Aborting removes both and leaves a single
    // state, which plans again in the next step.
    EXPECT_EQ(agent.StateMachine().size(), 2u);
    agent.AbortFsm();
    EXPECT_EQ(agent.StateMachine().size(), 1u);
    EXPECT_EQ(Step(agent), (Labels{"planFound:killEnemy:1"}));
}

TEST(GoapPrettyPrintTest, GoalsReadAsAChainEndingInGoal) {
    EXPECT_EQ(HeroGoapAgent::prettyPrint(Facts({{"moveToPos", false}, {"idle", true}})),
              "moveToPos-> idle-> GOAL");
    EXPECT_EQ(HeroGoapAgent::prettyPrint(FactMap()), "GOAL");
    // The cast picks the overload for an action, since a bare null pointer would not say which one
    // is meant. A null action prints as an empty string.
    EXPECT_EQ(HeroGoapAgent::prettyPrint(static_cast<const GoapAction*>(nullptr)), "");
    // A list of entries prints each fact with its value and a trailing separator, while a FactMap
    // of goals prints the names alone and closes with GOAL, even when it is empty.
    EXPECT_EQ(HeroGoapAgent::prettyPrint(std::vector<FactMap::Entry>{{"idle", true}, {"dead", false}}),
              "idle:True, dead:False, ");
    EXPECT_EQ(HeroGoapAgent::prettyPrint(std::vector<FactMap::Entry>{}), "");
}

}  // namespace
