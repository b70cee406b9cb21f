/*
 * Feeds hand-made actions, facts and goals to the planner and compares the resulting plans by
 * label. Action registers a fake action on the unit and in the planner's list, and Plan runs one
 * search over that list and turns the result into strings. The order of the Action calls matters,
 * because it sets the order of the checks and decides between equal plans. The last two tests
 * leave the planner aside and look at how nodes are ranked and at the bookkeeping of an action's
 * keys, range and target.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "tests/units/heroes/GoapFakes.hpp"
#include "units/heroes/goap/GoapNode.hpp"
#include "units/heroes/goap/GoapPlanner.hpp"
#include "units/heroes/goap/NodeManager.hpp"

namespace {

using GoapTest::Facts;
using GoapTest::FakeAction;
using GoapTest::FakeProvider;

class GoapPlannerTest : public ::testing::Test {
protected:
    // Appends in call order to both the unit and the planner's list. The reference stays usable
    // after the call, so a test can change the action between two searches, as the one with passes
    // does.
    FakeAction& Action(std::string name, std::vector<std::pair<std::string, bool>> pre,
                       std::vector<std::pair<std::string, bool>> eff, float cost = 1.0f) {
        FakeAction& action = unit.AddComponent<FakeAction>();
        action.journal = &journal;
        action.Setup(std::move(name), std::move(pre), std::move(eff), cost);
        actions.push_back(&action);
        return action;
    }

    // The labels of the plan for `goal` on `worldState`, or none.
    std::optional<std::vector<std::string>> Plan(const FactMap& worldState, GoapPlanner::Goal goal) {
        // A missing plan becomes nullopt, which keeps it apart from an empty list of labels in the
        // comparisons.
        const auto plan = planner.plan(unit, actions, worldState, goal, provider);
        if (!plan)
            return std::nullopt;
        // The cast below needs no check because Action is the one place that fills the list, and
        // it adds nothing but FakeAction objects.
        std::vector<std::string> labels;
        for (GoapAction* action : *plan)
            labels.push_back(static_cast<FakeAction*>(action)->label);
        return labels;
    }

    // The hero's fight: find a target, then attack it.
    void FindAndAttack() {
        Action("find", {{"hasTarget", false}}, {{"hasTarget", true}});
        Action("attack", {{"hasTarget", true}}, {{"hasTarget", false}, {"killEnemy", true}});
    }

    engine::ManualClock clock;
    engine::World world{clock};
    // Members are built in the order they are declared: the world needs the clock, the unit needs
    // the world and the provider needs the unit. Moving one of them up would use an object that
    // does not exist yet.
    engine::GameObject& unit = world.CreateGameObject("unit");
    FakeProvider& provider = unit.AddComponent<FakeProvider>();
    std::vector<GoapAction*> actions;
    std::vector<std::string> journal;
    GoapPlanner planner;
};

using Labels = std::vector<std::string>;

TEST_F(GoapPlannerTest, TheFightChainsTheSearchBeforeTheAttackUnlessATargetIsSet) {
    FindAndAttack();
    // Attack needs hasTarget true, which the world lacks, and find supplies it. In the next case
    // find's own precondition, hasTarget false, does not hold, so attack stands alone.
    EXPECT_EQ(Plan(Facts({{"hasTarget", false}}), {"killEnemy", true}), (Labels{"find", "attack"}));
    EXPECT_EQ(Plan(Facts({{"hasTarget", true}}), {"killEnemy", true}), (Labels{"attack"}));
}

TEST_F(GoapPlannerTest, NoActionOrNoPassingCheckGivesNoPlan) {
    EXPECT_EQ(Plan(Facts({{"idle", false}}), {"idle", true}), std::nullopt);
    FakeAction& idle = Action("idle", {{"idle", false}}, {{"idle", true}});
    // The precondition idle false still holds here, so the missing plan comes from the action's
    // own check and not from the facts.
    idle.passes = false;
    EXPECT_EQ(Plan(Facts({{"idle", false}}), {"idle", true}), std::nullopt);
    idle.passes = true;
    EXPECT_EQ(Plan(Facts({{"idle", false}}), {"idle", true}), (Labels{"idle"}));
}

TEST_F(GoapPlannerTest, AGoalTheWorldAlreadyMeetsIsStillReachedOnlyThroughAnAction) {
    // moveToPos false with no move ordered: nothing whose preconditions hold keeps it false.
    Action("move", {{"moveToPos", true}}, {{"moveToPos", false}});
    // The fact already has the wanted value, yet the result is no plan rather than an empty one.
    // Move would produce the value, but it needs moveToPos true and cannot start.
    EXPECT_EQ(Plan(Facts({{"moveToPos", false}}), {"moveToPos", false}), std::nullopt);
    // An action that needs nothing and leaves the fact alone reaches it.
    Action("wait", {}, {{"waited", true}});
    EXPECT_EQ(Plan(Facts({{"moveToPos", false}}), {"moveToPos", false}), (Labels{"wait"}));
}

TEST_F(GoapPlannerTest, AnActionWithoutPreconditionsOnlyStartsAChain) {
    Action("prepare", {{"ready", false}}, {{"ready", true}});
    Action("shout", {}, {{"shouted", true}});
    // prepare then shout would be the longer, preferred chain, but shout may only come first.
    EXPECT_EQ(Plan(Facts({{"ready", false}}), {"shouted", true}), (Labels{"shout"}));
    // And shout first makes no fact that prepare uses.
    EXPECT_EQ(Plan(Facts({{"ready", false}}), {"ready", true}), (Labels{"prepare"}));
}

TEST_F(GoapPlannerTest, AnActionMustUseAFactThePreviousOneMade) {
    // both holds from the start, but b does not use anything a made: a then b is no chain.
    Action("a", {{"start", true}}, {{"middle", true}});
    // After a, the facts that b needs are start and other, both there from the beginning, while a
    // made only middle. The longer chain a, b is therefore not formed, although each precondition
    // of b would hold.
    Action("b", {{"start", true}, {"other", true}}, {{"goal", true}});
    EXPECT_EQ(Plan(Facts({{"start", true}, {"other", true}}), {"goal", true}), (Labels{"b"}));
    Action("c", {{"middle", true}}, {{"end", true}});
    // Here c needs middle, which only a makes, so the link between the two is real and the chain
    // is accepted.
    EXPECT_EQ(Plan(Facts({{"start", true}, {"other", true}}), {"end", true}), (Labels{"a", "c"}));
}

TEST_F(GoapPlannerTest, OfTwoEqualLeavesTheOneFoundLaterWins) {
    Action("first", {{"idle", false}}, {{"idle", true}});
    Action("second", {{"idle", false}}, {{"idle", true}});
    // Both actions have the default cost of 1 and the same chain length, so nothing but the order
    // of adding separates them.
    EXPECT_EQ(Plan(Facts({{"idle", false}}), {"idle", true}), (Labels{"second"}));
}

TEST_F(GoapPlannerTest, TheCheaperOfTwoChainsOfEqualLengthWins) {
    Action("dear", {{"idle", false}}, {{"idle", true}}, 100.0f);
    Action("cheap", {{"idle", false}}, {{"idle", true}}, 1.0f);
    EXPECT_EQ(Plan(Facts({{"idle", false}}), {"idle", true}), (Labels{"cheap"}));
}

TEST_F(GoapPlannerTest, EveryActionIsCheckedOnceInOrderBeforeTheSearchWhateverTheGoal) {
    FindAndAttack();
    Action("idle", {{"idle", false}}, {{"idle", true}}, 100.0f);
    EXPECT_EQ(Plan(Facts({{"hasTarget", false}, {"idle", false}}), {"idle", true}), (Labels{"idle"}));
    // Find and attack have no part in reaching idle, yet they are checked too. A check with side
    // effects therefore runs in each search, whether or not its action ends up in the plan.
    EXPECT_EQ(journal, (Labels{"check:find", "check:attack", "check:idle"}));
}

TEST_F(GoapPlannerTest, TheWorldStateIsReadNeverChangedAndThePoolsAreReleased) {
    FindAndAttack();
    const FactMap facts = Facts({{"hasTarget", false}});
    FactMap copy = facts;
    EXPECT_TRUE(Plan(copy, {"killEnemy", true}));
    EXPECT_EQ(copy, facts);
    // No node is still in use once Plan has returned. The failing search further down must give
    // its nodes back as well, or the pool would grow with each goal that cannot be reached.
    EXPECT_EQ(NodeManager::UsedNodes(), 0u);
    const std::size_t grown = NodeManager::PooledNodes();
    EXPECT_FALSE(Plan(copy, {"nothing", true}));
    EXPECT_EQ(NodeManager::UsedNodes(), 0u);
    // The second search reuses the nodes of the first.
    EXPECT_EQ(NodeManager::PooledNodes(), grown);
}

TEST(GoapNodeTest, ALeafBeatsTheBestByWeightAndCostAsTheRelativeGainsCompare) {
    struct Case {
        float weight, cost, bestWeight, bestCost;
        bool better;
    };
    // The rows fit one rule: a leaf wins when its relative gain in weight is at least its relative
    // rise in cost. Weight 2 against 1 is a gain of 1.0; cost 101 against 100 rises by 0.01 and
    // wins, 201 against 100 rises by 1.01 and loses. Equality counts as better, which is how the
    // later of two equal leaves wins.
    const std::vector<Case> cases = {
        {2, 1, 1, 2, true},       // heavier and cheaper
        {1, 2, 2, 1, false},      // lighter and dearer
        {1, 1, 1, 1, true},       // equal: the later one
        {2, 2, 1, 1, true},       // twice the weight for twice the cost
        {2, 101, 1, 100, true},   // a longer chain costing relatively little more
        {2, 201, 1, 100, false},  // one costing relatively more
        {1, 1, 1, 100, true},     // as heavy and cheaper
    };
    for (const Case& c : cases) {
        // The node takes cost before weight, the reverse of the order in Case. Both are floats, so
        // a swap would compile without a word.
        const GoapNode leaf(nullptr, c.cost, c.weight, nullptr, nullptr);
        const GoapNode best(nullptr, c.bestCost, c.bestWeight, nullptr, nullptr);
        EXPECT_EQ(leaf.BetterThen(best), c.better)
            << c.weight << "/" << c.cost << " vs " << c.bestWeight << "/" << c.bestCost;
    }
}

TEST(GoapActionTest, AKeyIsAddedOnceAndResettingClearsRangeAndTarget) {
    engine::ManualClock clock;
    engine::World world{clock};
    engine::GameObject& unit = world.CreateGameObject("unit");
    FakeAction& action = unit.AddComponent<FakeAction>();
    action.addPrecondition("a", true);
    // The key alone decides, not the pair: the opposite value is refused just as the repeated
    // value is for the effect below.
    EXPECT_THROW(action.addPrecondition("a", false), std::logic_error);
    action.addEffect("b", true);
    EXPECT_THROW(action.addEffect("b", true), std::logic_error);
    action.removePrecondition("a");
    // Removing a key that was never added must pass quietly; an exception here would end the test.
    action.removeEffect("missing");
    EXPECT_TRUE(action.Preconditions().empty());
    action.setInRange(true);
    action.target = &unit;
    // Set by hand to a value other than zero so that the reset has something to clear in the fake
    // as well.
    action.performed = 3;
    action.doReset();
    EXPECT_FALSE(action.isInRange());
    EXPECT_EQ(action.target.Get(), nullptr);
    EXPECT_EQ(action.performed, 0);
    EXPECT_FLOAT_EQ(action.GetWeight(), 1.0f);
}

}  // namespace
