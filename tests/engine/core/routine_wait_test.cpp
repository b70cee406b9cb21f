/*
 * Checks in which frame each kind of wait lets a routine go on: next frame, seconds, pending
 * operation, condition, nested routine and single step of another routine. Routines write marks
 * with the frame number into a shared trace, and tests step the world with chosen frame lengths
 * and compare that trace. A wait made in one frame is looked at again in later ones, between the
 * update and late update hooks. Failures are followed as well: into the awaiting routine if it
 * catches them, otherwise into the log.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

// A component that only hosts routines, recording its Update and LateUpdate when asked to.
class Host final : public Behaviour {
public:
    // Null by default, so the host records nothing until a test points it at a list.
    std::vector<std::string>* trace = nullptr;

protected:
    void Update() override {
        if (trace)
            trace->push_back(fmt::format("update@{}", Time::Current().frameCount()));
    }
    void LateUpdate() override {
        if (trace)
            trace->push_back(fmt::format("late@{}", Time::Current().frameCount()));
    }
};

// Stands in for a real request: it is finished as soon as a test sets the flag.
class FakeOperation final : public PendingOperation {
public:
    bool done = false;
    bool IsDone() const override { return done; }
};

class RoutineWaitTest : public ::testing::Test {
protected:
    // Takes the frame length as an argument, because the expected frame numbers depend on it.
    void Step(float delta) {
        clock.Advance(delta);
        world.Frame(delta);
    }
    int Frame() const { return world.time().frameCount(); }
    void Mark(const std::string& what) { trace.push_back(fmt::format("{}@{}", what, Frame())); }

    std::vector<std::string> trace;  // outlives the routine frames the world destroys
    ManualClock clock;
    World world{clock};
    Host& host = world.CreateGameObject("Host").AddComponent<Host>();
};

using Trace = std::vector<std::string>;

TEST_F(RoutineWaitTest, FrameSecondsAndNestedWaitsEachEndOnTheirExactFrame) {
    // 0.125 s frames are exact in binary, so the due frame of a 0.5 s wait is not a matter of rounding.
    auto child = [this]() -> Routine {
        Mark("child-begin");
        co_await NextFrame();
        Mark("child-end");
    };
    // Copies `child` into its captures. The lambdas themselves stay in named variables, since a
    // coroutine reads its captures through the lambda object, which must exist for as long as the
    // routine runs.
    auto main = [this, child]() -> Routine {
        Mark("begin");
        co_await NextFrame();
        Mark("next-frame");
        co_await WaitForSeconds(0.5f);  // made at game time 0.125: due at 0.625, frame 5
        Mark("half-second");
        // The nested routine begins in the frame of this await, and the caller goes on in the
        // frame the nested one ends: 5 and 6 here.
        co_await child();
        Mark("nested");
    };
    RoutineHandle handle = StartRoutine(host, main());
    EXPECT_EQ(trace, (Trace{"begin@0"}));
    // One frame more than the six the routine needs, so a stray extra step would show in the
    // trace.
    for (int i = 0; i < 7; ++i)
        Step(0.125f);
    EXPECT_EQ(trace, (Trace{"begin@0", "next-frame@1", "half-second@5", "child-begin@5", "child-end@6",
                            "nested@6"}));
    EXPECT_TRUE(handle.Completed());
}

// One timing setup: the frame length before scaling, the scale applied to it, and the wait
// measured in game time.
struct SpanCase {
    float delta;
    float timeScale;
    float seconds;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const SpanCase& c, std::ostream* os) {
    *os << "{"
        << "delta: " << ::testing::PrintToString(c.delta) << ", "
        << "timeScale: " << ::testing::PrintToString(c.timeScale) << ", "
        << "seconds: " << ::testing::PrintToString(c.seconds) << "}";
}

class RoutineSecondsTest : public RoutineWaitTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(RoutineSecondsTest, ResumesInTheFirstFrameWhoseGameTimeReachesTheSpan) {
    const SpanCase c = GetParam();
    world.time().SetTimeScale(c.timeScale);
    // Moves game time off zero first, so a wait that counted from the world's beginning rather
    // than from the moment it was made would end too early.
    Step(c.delta);
    const float madeAt = world.time().time();
    float previousTime = 0.0f;
    // Negative means not resumed yet; game time never goes below zero here, so the two can't be
    // confused.
    float resumedAt = -1.0f;
    auto wait = [&]() -> Routine {
        co_await WaitForSeconds(c.seconds);
        resumedAt = world.time().time();
    };
    StartRoutine(host, wait());
    // The limit of 200 frames turns a wait that never ends into a failed assertion instead of a
    // hang. The longest case, 2 s at 30 frames a second, needs about 60.
    for (int i = 0; i < 200 && resumedAt < 0.0f; ++i) {
        previousTime = world.time().time();
        Step(c.delta);
    }
    ASSERT_GE(resumedAt, 0.0f);
    // Together with the next check this pins one frame: the resuming one has reached the due time,
    // and the one before it had not.
    EXPECT_GE(resumedAt, madeAt + c.seconds);
    EXPECT_LT(previousTime, madeAt + c.seconds);
}

// The third case runs at half speed: each frame adds 1/60 s of game time, so half a second takes
// about 30 frames instead of 15.
INSTANTIATE_TEST_SUITE_P(Spans, RoutineSecondsTest,
                         ::testing::Values(SpanCase{1.0f / 30, 1.0f, 0.5f}, SpanCase{1.0f / 30, 1.0f, 2.0f},
                                           SpanCase{1.0f / 30, 0.5f, 0.5f}, SpanCase{0.1f, 1.0f, 0.3f}));

TEST_F(RoutineWaitTest, ZeroSpanWaitsForTheNextFrame) {
    auto wait = [this]() -> Routine {
        // Neither a zero nor a negative span goes straight on; each costs exactly one frame.
        co_await WaitForSeconds(0.0f);
        Mark("zero");
        co_await WaitForSeconds(-1.0f);
        Mark("negative");
    };
    StartRoutine(host, wait());
    EXPECT_TRUE(trace.empty());
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(trace, (Trace{"zero@1", "negative@2"}));
}

TEST_F(RoutineWaitTest, FirstStepRunsInsideStartAndLaterStepsRunBetweenUpdateAndLateUpdate) {
    host.trace = &trace;
    auto routine = [this]() -> Routine {
        Mark("step1");
        co_await NextFrame();
        Mark("step2");
        co_await NextFrame();
        Mark("step3");
    };
    // Gets the host's start and first update out of the way; the trace is then cleared so that it
    // opens with the routine's first step.
    Step(0.1f);
    trace.clear();
    StartRoutine(host, routine());
    Step(0.1f);
    Step(0.1f);
    // In each frame the routine's mark lies between the host's update and late update.
    EXPECT_EQ(trace, (Trace{"step1@1", "update@2", "step2@2", "late@2", "update@3", "step3@3", "late@3"}));
}

TEST_F(RoutineWaitTest, RoutineStartedDuringUpdateDoesNotResumeInTheSameFrame) {
    class Starter final : public Behaviour {
    public:
        std::function<void()> onUpdate;

    protected:
        void Update() override {
            // The action is taken out of the member before it is called, so it runs once and the
            // second frame does not start another routine.
            if (onUpdate)
                std::exchange(onUpdate, nullptr)();
        }
    };
    Starter& starter = world.CreateGameObject("Starter").AddComponent<Starter>();
    auto routine = [this]() -> Routine {
        Mark("first");
        co_await NextFrame();
        Mark("second");
    };
    // Started in the update of frame 1, ahead of that frame's own turn for routines, which must
    // not count as the next frame.
    starter.onUpdate = [&] { StartRoutine(starter, routine()); };
    Step(0.1f);
    EXPECT_EQ(trace, (Trace{"first@1"}));
    Step(0.1f);
    EXPECT_EQ(trace, (Trace{"first@1", "second@2"}));
}

TEST_F(RoutineWaitTest, PendingOperationResumesInTheFrameItIsDone) {
    // Shared, so the test can still set the flag after handing the operation to the wait.
    auto operation = std::make_shared<FakeOperation>();
    auto routine = [&]() -> Routine {
        co_await WaitFor(operation);
        Mark("request-done");
        co_await WaitFor(operation);  // already done: goes straight on
        Mark("again");
    };
    StartRoutine(host, routine());
    Step(0.1f);
    Step(0.1f);
    EXPECT_TRUE(trace.empty());
    // Set between frames 2 and 3, so frame 3 is the first to see it. The second wait on the same
    // operation then costs no frame at all.
    operation->done = true;
    Step(0.1f);
    EXPECT_EQ(trace, (Trace{"request-done@3", "again@3"}));
}

TEST_F(RoutineWaitTest, ConditionIsPolledEachFrameAndAThrowingOneFailsTheRoutine) {
    int polls = 0;
    bool ready = false;
    auto waits = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++polls;
            return ready;
        });
        Mark("ready");
        // Tested as soon as the wait is made, so it throws in frame 3, right after "ready".
        // Nothing in the routine catches it, so the routine fails with one logged error.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("broken predicate"); });
        Mark("never");
    };
    LogCapture log;
    StartRoutine(host, waits());
    EXPECT_EQ(polls, 1);  // tested once when the wait is made
    Step(0.1f);
    Step(0.1f);
    // One test when the wait was made plus one in each of the two frames.
    EXPECT_EQ(polls, 3);
    ready = true;
    Step(0.1f);
    EXPECT_EQ(trace, (Trace{"ready@3"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("broken predicate"));
}

TEST_F(RoutineWaitTest, NestedRoutineFailureIsRethrownInTheCaller) {
    auto failing = [this]() -> Routine {
        co_await NextFrame();
        Mark("child");
        throw std::runtime_error("child broke");
    };
    auto caller = [&]() -> Routine {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            Mark(std::string("caught ") + e.what());
        }
        // The caller is still a working routine after the catch and can wait again.
        co_await NextFrame();
        Mark("caller goes on");
    };
    LogCapture log;
    RoutineHandle handle = StartRoutine(host, caller());
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(trace, (Trace{"child@1", "caught child broke@1", "caller goes on@2"}));
    EXPECT_TRUE(handle.Completed());
    // A failure the caller has caught counts as handled and isn't logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(RoutineWaitTest, NestingARoutineThatAlreadyRanFails) {
    auto inner = []() -> Routine { co_await NextFrame(); };
    auto outer = [&]() -> Routine {
        Routine started = inner();
        // Runs the first step of `started` by hand. Awaiting it whole on the next line is then
        // refused, as nesting expects a routine that hasn't begun.
        co_await StepOf(started);
        co_await std::move(started);
    };
    LogCapture log;
    RoutineHandle handle = StartRoutine(host, outer());
    Step(0.1f);
    EXPECT_TRUE(handle.Failed());
    EXPECT_TRUE(log.Contains("already run"));
}

TEST_F(RoutineWaitTest, StepOfHandsBackControlAfterEveryStepOfTheInnerRoutine) {
    auto nested = [this]() -> Routine {
        co_await NextFrame();
        Mark("nested");
        co_await NextFrame();
    };
    auto inner = [&]() -> Routine {
        Mark("a");
        co_await WaitForSeconds(0.2f);
        Mark("b");
        co_await nested();  // one step, however many frames it takes
        Mark("c");
    };
    // Not handed to the scheduler: the driver below is the routine that gets started, and this one
    // moves on only when the driver asks for a step.
    Routine wrapped = inner();
    auto driver = [&]() -> Routine {
        for (;;) {
            // True means the inner routine finished a wait and can be stepped again, false that it
            // ran to its end. The two waits give "step" at frames 2 and 4, and the stretch that
            // writes "c" gives false, so "end" follows in frame 4.
            const bool stepped = co_await StepOf(wrapped);  // not in a condition: GCC 12 miscompiles that
            if (!stepped)
                break;
            Mark("step");
        }
        Mark("end");
    };
    StartRoutine(host, driver());
    for (int i = 0; i < 6; ++i)
        Step(0.1f);
    EXPECT_EQ(trace, (Trace{"a@0", "step@2", "b@2", "nested@3", "step@4", "c@4", "end@4"}));
    EXPECT_TRUE(wrapped.done());
}

TEST_F(RoutineWaitTest, StepOfRethrowsTheFailureThatEndsTheInnerRoutine) {
    auto inner = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("inner broke");
    };
    Routine wrapped = inner();
    std::string caught;
    auto driver = [&]() -> Routine {
        try {
            // The loop has no exit of its own in this test: the inner routine throws on its second
            // step, and the exception leaves the loop for the catch below.
            for (bool stepped = true; stepped;)
                stepped = co_await StepOf(wrapped);
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    StartRoutine(host, driver());
    // One frame is enough: it ends the first step and begins the second, which throws at once.
    Step(0.1f);
    EXPECT_EQ(caught, "inner broke");
}

}  // namespace
}  // namespace engine
