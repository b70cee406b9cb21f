/*
 * Runs GOAP agents inside an engine world on a manual clock and compares the journal they leave
 * with the expected labels. The fake provider and the fake action write to one shared journal,
 * which Frame empties first, so each comparison sees a single frame. The plain agent steps as part
 * of the world's frame, while the hero's agent is only started there and plans when its
 * OnFrameUpdate is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "tests/units/heroes/GoapFakes.hpp"
#include "units/heroes/goap/GoapAgent.hpp"
#include "units/heroes/goap/HeroGoapAgent.hpp"

namespace {

using GoapTest::Facts;
using GoapTest::FakeAction;
using GoapTest::FakeProvider;
using GoapTest::Labels;
using GoapTest::WithoutChecks;

class GoapFrameAgentTest : public ::testing::Test {
protected:
    // A unit that plans "fight" for the goal killEnemy; the fight takes two steps.
    engine::GameObject& Unit(const std::string& name, FakeProvider*& provider) {
        engine::GameObject& unit = world.CreateGameObject(name);
        provider = &unit.AddComponent<FakeProvider>();
        provider->journal = &journal;
        provider->world = Facts({{"hasTarget", true}});
        provider->goals = Facts({{"killEnemy", true}});
        FakeAction& fight = unit.AddComponent<FakeAction>();
        fight.Setup("fight", {{"hasTarget", true}}, {{"killEnemy", true}});
        // Two steps make the action fill two frames: one frame finds the plan, two perform it, a
        // fourth reports the end and a fifth plans again.
        fight.stepsToDone = 2;
        fight.journal = &journal;
        return unit;
    }

    Labels Frame() {
        // Clearing here rather than after the frame leaves the unfiltered journal readable to a
        // test until the next frame.
        journal.clear();
        clock.Advance(1.0f / 60.0f);
        world.Frame(1.0f / 60.0f);
        return WithoutChecks(journal);
    }

    engine::ManualClock clock;
    engine::World world{clock};
    std::vector<std::string> journal;
};

TEST_F(GoapFrameAgentTest, TheAgentForAnyUnitTakesItsProviderAndStepsOncePerRenderedFrame) {
    FakeProvider* provider = nullptr;
    engine::GameObject& unit = Unit("unit", provider);
    // A second provider on the object is not the one taken.
    FakeProvider& later = unit.AddComponent<FakeProvider>();
    GoapAgent& agent = unit.AddComponent<GoapAgent>();

    EXPECT_EQ(Frame(), (Labels{"planFound:killEnemy:1"})) << "started and stepped in its first frame";
    EXPECT_EQ(agent.DataProvider(), provider);
    EXPECT_EQ(provider->Agent(), &agent);
    EXPECT_EQ(later.Agent(), nullptr);
    EXPECT_EQ(Frame(), (Labels{"perform:fight"}));
    EXPECT_EQ(Frame(), (Labels{"perform:fight"}));
    EXPECT_EQ(Frame(), (Labels{"actionsFinished"}));
    EXPECT_EQ(Frame(), (Labels{"planFound:killEnemy:1"})) << "and plans again";
}

TEST_F(GoapFrameAgentTest, TheHerosAgentStillWaitsForItsUnitsStep) {
    FakeProvider* provider = nullptr;
    engine::GameObject& hero = Unit("hero", provider);
    auto& agent = hero.AddComponent<GameLogic::Map::Unit::HeroGoapAgent>();
    EXPECT_EQ(Frame(), Labels{});
    EXPECT_EQ(Frame(), Labels{});
    EXPECT_EQ(provider->Agent(), &agent);
    journal.clear();
    // The two idle frames have already linked provider and agent, so this direct call is what
    // brings the plan.
    agent.OnFrameUpdate();
    // This journal has not passed through WithoutChecks and may still hold check entries, so only
    // its last entry is compared.
    EXPECT_EQ(journal.back(), "planFound:killEnemy:1");
}

TEST_F(GoapFrameAgentTest, AnAgentWithoutAProviderIdlesHarmlessly) {
    engine::GameObject& unit = world.CreateGameObject("bare");
    unit.AddComponent<FakeAction>().Setup("fight", {}, {{"killEnemy", true}});
    GoapAgent& agent = unit.AddComponent<GoapAgent>();
    EXPECT_EQ(Frame(), Labels{});
    EXPECT_EQ(agent.DataProvider(), nullptr);
    EXPECT_FALSE(agent.hasActionPlan());
}

}  // namespace
