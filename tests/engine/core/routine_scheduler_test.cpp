/*
 * Starts coroutine routines on host components and checks who may end them and what happens to
 * their frames. Starting a routine runs its first step at once; later steps come from the world's
 * frames, and a handle tells whether the routine is running, completed or failed. A sentinel
 * object inside a coroutine sets a flag when its frame is destroyed, so tests can tell a freed
 * frame from one that merely stopped stepping. Other tests write marks with the frame number to
 * compare order and timing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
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

// Adds nothing to its base: the tests just need a component that can own routines.
class Host final : public Behaviour {};

// Sets its flag when the coroutine frame that holds it is destroyed.
struct FrameSentinel {
    // Points to a flag outside the coroutine, which has to outlive the frame because the
    // destructor writes to it.
    bool* destroyed;
    ~FrameSentinel() { *destroyed = true; }
};

class RoutineSchedulerTest : public ::testing::Test {
protected:
    void Step() {
        clock.Advance(0.1);
        world.Frame(0.1f);
    }
    int Frame() const { return world.time().frameCount(); }
    // Stores entries such as "parent@1", the text followed by the number of the frame it was
    // written in.
    void Mark(const std::string& what) { trace.push_back(fmt::format("{}@{}", what, Frame())); }

    // Counts its steps, one per frame, until stopped.
    Routine Ticker(int& counter, bool& frameDestroyed) {
        // A local of the coroutine, so it is created with the first step and destroyed with the
        // frame. The loop below never ends by itself; the flag can turn true only when the routine
        // is stopped from outside.
        FrameSentinel sentinel{&frameDestroyed};
        for (;;) {
            ++counter;
            co_await NextFrame();
        }
    }

    // What routines write to is declared before the world, so it outlives the frames the
    // world's scheduler destroys at the end of a test.
    std::vector<std::string> trace;
    int steps = 0;
    bool destroyed = false;
    int otherSteps = 0;
    bool otherDestroyed = false;
    // Lets a routine reach its own handle, which isn't known until the start call has returned.
    RoutineHandle self;
    ManualClock clock;
    World world{clock};
    // Members initialise in the order they are declared: the object needs the world, and the
    // component below needs the object.
    GameObject& hostObject = world.CreateGameObject("Host");
    Host& host = hostObject.AddComponent<Host>();
};

using Trace = std::vector<std::string>;

TEST_F(RoutineSchedulerTest, OwnerDestroyedStopsItsRoutinesAndDestroysTheirFrames) {
    RoutineHandle handle = StartRoutine(host, Ticker(steps, destroyed));
    Step();
    // One step inside the start call and one in the frame.
    EXPECT_EQ(steps, 2);
    world.Destroy(hostObject);  // deferred: the routine still steps this frame
    Step();
    EXPECT_EQ(steps, 3);
    Step();
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(destroyed);
    // Neither running nor completed: being stopped is not the same as reaching the end.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(handle.Completed());
}

TEST_F(RoutineSchedulerTest, InactiveOwnerStopsItsRoutinesForGoodButADisabledBehaviourKeepsThem) {
    StartRoutine(host, Ticker(steps, destroyed));
    // Disabling the component leaves its routine alone, which is why the count still grows from 1
    // to 2 in the next frame.
    host.SetEnabled(false);
    Step();
    EXPECT_EQ(steps, 2);
    hostObject.SetActive(false);
    Step();
    EXPECT_TRUE(destroyed);
    // Activating the object again doesn't bring the routine back, so the count stays at 2.
    hostObject.SetActive(true);
    Step();
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineSchedulerTest, StartingOnAnInactiveObjectLogsAnErrorAndRunsNothing) {
    hostObject.SetActive(false);
    LogCapture log;
    // The refused start still returns a handle, one that isn't running. The body never begins, so
    // the counter stays at 0.
    RoutineHandle handle = StartRoutine(host, Ticker(steps, destroyed));
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineSchedulerTest, StopFromInsideTheRoutineEndsItWhenItSuspends) {
    auto routine = [&]() -> Routine {
        FrameSentinel sentinel{&destroyed};
        // Needed before `self` is used: the first step runs inside the start call, before its
        // result has been assigned.
        co_await NextFrame();
        // A coroutine can't be destroyed while it is executing, so the stop takes effect at the
        // next suspension; the last mark is never reached.
        StopRoutine(self);
        Mark("after stop");  // the current step still finishes
        co_await NextFrame();
        Mark("never");
    };
    self = StartRoutine(host, routine());
    Step();
    EXPECT_TRUE(destroyed);
    Step();
    EXPECT_EQ(trace, (Trace{"after stop@1"}));
}

TEST_F(RoutineSchedulerTest, StopAllRoutinesStopsOnlyThatOwnersRoutines) {
    Host& other = world.CreateGameObject("Other").AddComponent<Host>();
    StartRoutine(host, Ticker(steps, destroyed));
    StartRoutine(host, Ticker(steps, destroyed));
    StartRoutine(other, Ticker(otherSteps, otherDestroyed));
    RoutineScheduler& scheduler = RoutineScheduler::For(world);
    // Counts by owner here; the call without an argument further down counts the whole world,
    // where the other host's routine is the one left.
    EXPECT_EQ(scheduler.RunningCount(host), 2u);
    StopAllRoutines(host);
    Step();
    EXPECT_EQ(steps, 2);  // one first step each
    EXPECT_EQ(otherSteps, 2);
    EXPECT_EQ(scheduler.RunningCount(), 1u);
}

TEST_F(RoutineSchedulerTest, WaiterOnAnotherRoutineResumesInTheFrameItEndsWhateverTheStartOrder) {
    RoutineHandle worker;
    auto waiter = [&]() -> Routine {
        // Gives the test time to fill in `worker`, which is still an empty handle when this
        // routine starts.
        co_await NextFrame();
        const bool completed = co_await worker;
        Mark(completed ? "worker completed" : "worker stopped");
    };
    auto work = [&]() -> Routine {
        co_await WaitForSeconds(0.25f);
        Mark("worker done");
    };
    StartRoutine(host, waiter());  // earlier in the list than the routine it will wait for
    // With frames of 0.1 s, the 0.25 s wait ends in frame 3, at 0.3 s. The waiter's turn comes
    // earlier in the list, yet it must still go on in frame 3 and not in frame 4.
    worker = StartRoutine(host, work());
    for (int i = 0; i < 4; ++i)
        Step();
    EXPECT_EQ(trace, (Trace{"worker done@3", "worker completed@3"}));
}

TEST_F(RoutineSchedulerTest, WaiterOnAStoppedRoutineResumesWithFalse) {
    RoutineHandle ticker = StartRoutine(host, Ticker(steps, destroyed));
    auto waiter = [&]() -> Routine {
        const bool completed = co_await ticker;
        Mark(completed ? "completed" : "stopped");
    };
    StartRoutine(host, waiter());
    Step();
    // Stopped between frames 1 and 2, so the waiter resumes in frame 2, with false because the
    // routine never reached its end.
    StopRoutine(ticker);
    Step();
    EXPECT_EQ(trace, (Trace{"stopped@2"}));
}

TEST_F(RoutineSchedulerTest, FailureIsLoggedWithTheOwnerAndReachesWhoeverWaits) {
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("download broke");
    };
    LogCapture log;
    RoutineHandle failed = StartRoutine(host, failing());
    std::optional<std::string> caught;
    auto waiter = [&]() -> Routine {
        try {
            co_await failed;
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    StartRoutine(host, waiter());
    // One frame covers it all: the routine throws, the error is logged, and the waiter catches it.
    Step();
    EXPECT_TRUE(failed.Failed());
    EXPECT_EQ(caught, "download broke");
    // The waiter catches its copy of the failure, so the log holds one error and not two.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Host"));
    EXPECT_TRUE(log.Contains("download broke"));
}

TEST_F(RoutineSchedulerTest, FailureInTheFirstStepIsLoggedAndTheFrameGoesOn) {
    auto failing = []() -> Routine {
        throw std::runtime_error("at once");
        // Never reached, but it makes the lambda a coroutine, so the exception is raised inside
        // the routine's first step and not by the plain call to `failing()`.
        co_return;
    };
    LogCapture log;
    // The exception does not escape from the start call; the handle reports it instead.
    RoutineHandle handle = StartRoutine(host, failing());
    StartRoutine(host, Ticker(steps, destroyed));
    Step();
    EXPECT_TRUE(handle.Failed());
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(log.Contains("at once"));
}

TEST_F(RoutineSchedulerTest, RoutinesStartedByARoutineRunTheirFirstStepAtOnce) {
    auto child = [this]() -> Routine {
        Mark("child");
        co_await NextFrame();
        Mark("child again");
    };
    auto parent = [&]() -> Routine {
        co_await NextFrame();
        // Runs the child up to its first wait before returning, hence "child" ahead of "parent".
        // The child's second step comes in frame 2, although it was started during frame 1.
        StartRoutine(host, child());
        Mark("parent");
    };
    StartRoutine(host, parent());
    Step();
    Step();
    EXPECT_EQ(trace, (Trace{"child@1", "parent@1", "child again@2"}));
}

TEST(RoutineSchedulerWorld, DestroyingTheWorldDestroysTheFramesOfItsRoutines) {
    // Declared outside the block so that it is still there when the world, on its way out,
    // destroys the routine's frame.
    bool destroyed = false;
    auto routine = [&]() -> Routine {
        FrameSentinel sentinel{&destroyed};
        co_await NextFrame();
        co_await NextFrame();
    };
    {
        ManualClock clock;
        World world(clock);
        Host& host = world.CreateGameObject("Host").AddComponent<Host>();
        StartRoutine(host, routine());
        // Brings the routine to its second wait, so it is suspended and unfinished when the world
        // goes.
        world.Frame(0.1f);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
}

TEST(RoutineSchedulerWorld, EachWorldHasItsOwnScheduler) {
    ManualClock clock;
    World first(clock);
    RoutineScheduler& a = RoutineScheduler::For(first);
    {
        World second(clock);
        // Both worlds are alive here, so different addresses really mean different schedulers.
        EXPECT_NE(&RoutineScheduler::For(second), &a);
    }
    // The first world's scheduler is unchanged after another world has come and gone.
    EXPECT_EQ(&RoutineScheduler::For(first), &a);
}

}  // namespace
}  // namespace engine
