// The dormant tutorial's step framework: the ids done, the step event, the step conditions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/tutorial/NewPlayerHelpControl.hpp"
#include "game/tutorial/NewPlayerHelpEvent.hpp"
#include "game/tutorial/StepCondition.hpp"

namespace {

using GameLib::Event::EventCenter;
using GameLogic::Help::NewPlayerHelpControl;
using GameLogic::Help::NewPlayerHelpEvent;
using GameLogic::Help::StepCondition;

class NewPlayerHelp : public ::testing::Test {
protected:
    // The event center is static and outlives each test's world, so its listeners are cleared
    // before the next test.
    void TearDown() override { EventCenter::clearup(); }

    // Steps are asked for through the event, as a string key such as "step_7", and never by
    // calling the control directly.
    static void Ask(const GameLib::Event::EventData& data) {
        EventCenter::dispatchEvent(NewPlayerHelpEvent::NewPlayerHelp_Step, data);
    }

    engine::ManualClock clock;
    // Built from the clock, so the clock must be declared before it.
    engine::World world{clock};
};

TEST_F(NewPlayerHelp, RestoresTheIdsDoneSortedAndGivesThemBackInTheSameForm) {
    NewPlayerHelpControl& help = NewPlayerHelpControl::current();
    // The first call makes the object and later ones return the same one.
    EXPECT_EQ(&help, &NewPlayerHelpControl::current());
    EXPECT_EQ(help.gameObject().name(), "NewPlayerHelpControl");

    // Empty parts, the non-number "x" and the second 3 are dropped, and the rest is sorted.
    help.init("3,,1,2,x,3,");
    EXPECT_EQ(help.completeIds, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(help.getCompleteIds(), "1,2,3");
    EXPECT_TRUE(help.checkCompleteId(2));
    EXPECT_FALSE(help.checkCompleteId(4));
    EXPECT_FALSE(help.checkHelpComplete());

    std::string all;
    // Counts down so that the ids arrive unsorted; 1 to 20 together complete the tutorial.
    for (int id = 20; id >= 1; --id)
        all += std::to_string(id) + ",";
    help.init(all);
    EXPECT_TRUE(help.checkHelpComplete());
}

TEST_F(NewPlayerHelp, AStepRunsOnlyAfterInitWithAnActionItsConditionAllowsAndIsRecordedOnce) {
    NewPlayerHelpControl& help = NewPlayerHelpControl::current();
    int runs = 0;
    Ask(std::string("step_1"));  // before init: no tables, nothing runs
    help.init("");
    EXPECT_TRUE(help.completeIds.empty()) << "the first step has no action in this game";

    (*help.stepDics)["step_7"] = [&] { ++runs; };
    (*help.conditionDics)["step_7"] = StepCondition::condition(7);
    // The condition looks at the ids done when it is called, not when it was made, and none are
    // done yet.
    Ask(std::string("step_7"));
    EXPECT_EQ(runs, 0) << "step 7 waits for step 6";
    Ask(7);  // data that is not a key is ignored
    Ask(GameLib::Event::EventData{});

    // Both entries are set again after this call, so the case does not depend on init keeping
    // earlier ones.
    help.init("6");
    (*help.stepDics)["step_7"] = [&] { ++runs; };
    (*help.conditionDics)["step_7"] = StepCondition::condition(7);
    Ask(std::string("step_7"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(help.getCompleteIds(), "6,7");
    Ask(std::string("step_7"));
    EXPECT_EQ(runs, 1) << "a step done is not run again under its condition";

    (*help.stepDics)["step_9"] = [&] { ++runs; };
    Ask(std::string("step_9"));
    EXPECT_EQ(runs, 2) << "a step without a condition runs whenever it is asked for";
    Ask(std::string("step_9"));
    EXPECT_EQ(runs, 3);
    // Step 9 ran twice, yet its id is listed once.
    EXPECT_EQ(help.getCompleteIds(), "6,7,9");
}

TEST_F(NewPlayerHelp, ConditionsOpenAPartOrWaitForTheStepBefore) {
    NewPlayerHelpControl& help = NewPlayerHelpControl::current();
    help.init("");
    struct Case {
        int step;
        const char* done;
        bool allowed;
    };
    // Steps 1, 6 and 16 open a part and need no step before them. Others need the previous id: 7
    // is allowed after 6, but 15 is refused with only 13 done. A step already done is refused, as
    // 7 is with "6,7".
    for (const Case& c : {Case{1, "", true}, Case{1, "1", false}, Case{6, "5", true}, Case{16, "", true},
                          Case{7, "", false}, Case{7, "6", true}, Case{7, "6,7", false},
                          Case{17, "16", true}, Case{21, "20", true}, Case{15, "13", false}}) {
        help.init(c.done);
        EXPECT_EQ(StepCondition::condition(c.step)(), c.allowed) << "step " << c.step << " with " << c.done;
    }
    // Outside 1 to 21 there is no condition at all: the returned function is empty and must not be
    // called.
    EXPECT_FALSE(StepCondition::condition(0));
    EXPECT_FALSE(StepCondition::condition(22));
}

TEST_F(NewPlayerHelp, ADestroyedTutorialNoLongerListensAndANewOneIsMade) {
    NewPlayerHelpControl& help = NewPlayerHelpControl::current();
    help.init("");
    world.DestroyImmediate(help.gameObject());
    // The help reference is dead here, so this event must find no listener left from the destroyed
    // object.
    Ask(std::string("step_1"));
    NewPlayerHelpControl& again = NewPlayerHelpControl::current();
    EXPECT_TRUE(again.completeIds.empty());
    // The tables exist only after init, so they must not be dereferenced on a fresh control.
    EXPECT_FALSE(again.stepDics.has_value());
}

}  // namespace
