/*
 * Drives tasks frame by frame on a manual clock and compares a trace of marks, each stamped with
 * the frame it was made in, so one expectation checks both order and timing. A task wraps a
 * routine and reports its end through Finished(), whose flag tells whether Stop() was used. The
 * middle tests pin when a pause or stop takes effect, which is between two steps of the routine
 * and not inside one. The last two cover the objects that host the routines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/World.hpp"
#include "framework/thread/Task.hpp"
#include "framework/thread/TaskManager.hpp"
#include "framework/thread/ThreadManager.hpp"

namespace GameLib {
namespace {

class FakeRequest final : public engine::PendingOperation {
public:
    bool done = false;
    bool IsDone() const override { return done; }
};

class TaskTest : public ::testing::Test {
protected:
    void Step() {
        // Clock and frame delta advance by the same 0.1 s, so both measures of time agree.
        clock.Advance(0.1);
        world.Frame(0.1f);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }
    int Frame() const { return world.time().frameCount(); }
    // The count is read when the mark is made, so anything that runs before the first Step() is
    // stamped 0.
    void Mark(const std::string& what) { trace.push_back(fmt::format("{}@{}", what, Frame())); }
    void Watch(Task& task) {
        task.Finished().Add([this](bool manual) { Mark(manual ? "finished:manual" : "finished"); });
    }

    // One mark per step, a frame apart.
    engine::Routine Counting(int count) {
        for (int i = 0; i < count; ++i) {
            Mark(fmt::format("s{}", i));
            co_await engine::NextFrame();
        }
    }

    std::vector<std::string> trace;  // outlives the routine frames the world destroys
    std::shared_ptr<FakeRequest> request = std::make_shared<FakeRequest>();
    engine::ManualClock clock;
    engine::World world{clock};
};

using Trace = std::vector<std::string>;

TEST_F(TaskTest, FirstStepComesAFrameAfterStartAndTheEndIsReportedAsNotManual) {
    Task task(Counting(2));
    Watch(task);
    EXPECT_TRUE(task.Running());
    EXPECT_TRUE(trace.empty());
    Steps(4);
    // A count of 2 needs three passes: two make a step each, and the third runs off the end of the
    // loop and reports the finish. The fourth frame adds nothing.
    EXPECT_EQ(trace, (Trace{"s0@1", "s1@2", "finished@3"}));
    EXPECT_FALSE(task.Running());
}

TEST_F(TaskTest, ATaskWithoutAReferenceRunsToItsEnd) {
    // The temporary is gone at the end of this statement, so the steps below happen without a Task
    // object.
    Task(Counting(2));
    Steps(3);
    EXPECT_EQ(trace, (Trace{"s0@1", "s1@2"}));
}

TEST_F(TaskTest, NotAutoStartedTaskWaitsForStart) {
    Task task(Counting(1), false);
    Watch(task);
    Steps(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(task.Running());
    task.Start();
    Steps(2);
    // Two frames went by before Start(), so the first step falls in frame 3.
    EXPECT_EQ(trace, (Trace{"s0@3", "finished@4"}));
}

TEST_F(TaskTest, StartedAndPausedInTheSameFrameMakesNoStepUntilUnpaused) {
    Task task(Counting(2));
    task.Pause();
    Steps(3);
    EXPECT_TRUE(trace.empty());
    // A paused task still counts as running.
    EXPECT_TRUE(task.Running());
    EXPECT_TRUE(task.Paused());
    task.Unpause();
    Steps(2);
    EXPECT_EQ(trace, (Trace{"s0@4", "s1@5"}));
}

TEST_F(TaskTest, StoppedInTheSameFrameFinishesAFrameLaterManualWithoutAStep) {
    Task task(Counting(2));
    Watch(task);
    task.Stop();
    Steps(3);
    // The stop is noticed in the first pass, before the routine gets its first step.
    EXPECT_EQ(trace, (Trace{"finished:manual@1"}));
}

TEST_F(TaskTest, StoppedWhileWaitingForARequestStepsNoMoreAndFinishesWhenTheRequestCompletes) {
    // The capture lives in the lambda object and not in the coroutine frame, so the lambda needs a
    // name that lasts while the routine runs.
    auto download = [this]() -> engine::Routine {
        Mark("request sent");
        co_await engine::WaitFor(request);
        Mark("response read");
    };
    Task task(download());
    Watch(task);
    Steps(2);
    task.Stop();
    Steps(2);
    // Four frames are over and the stop came after the second, yet no finish is reported while the
    // request is pending.
    EXPECT_EQ(trace, (Trace{"request sent@1"}));
    request->done = true;
    Steps(2);
    // The request completes after frame 4, so the end comes in frame 5. The routine is not
    // resumed, hence no "response read".
    EXPECT_EQ(trace, (Trace{"request sent@1", "finished:manual@5"}));
}

TEST_F(TaskTest, NestedRoutineIsOneStepSoAStopTakesEffectWhenItEnds) {
    auto nested = [this]() -> engine::Routine {
        for (int i = 0; i < 3; ++i) {
            Mark("nested");
            co_await engine::NextFrame();
        }
    };
    auto outer = [&]() -> engine::Routine {
        co_await nested();
        Mark("after nested");
    };
    Task task(outer());
    Watch(task);
    Step();
    task.Stop();
    Steps(4);
    // Stopped after frame 1, the nested routine still makes its marks in frames 2 and 3. It ends
    // in frame 4, where the stop is seen before the outer routine can go on.
    EXPECT_EQ(trace, (Trace{"nested@1", "nested@2", "nested@3", "finished:manual@4"}));
}

TEST_F(TaskTest, StartingAFinishedTaskAgainFinishesInItsFirstPassWithTheCurrentStoppedFlag) {
    Task task(Counting(1));
    Watch(task);
    Steps(2);
    ASSERT_EQ(trace, (Trace{"s0@1", "finished@2"}));
    // The routine is already at its end, so this pass has no step to make and reports the finish
    // straight away.
    task.Start();
    Step();
    EXPECT_EQ(trace.back(), "finished@3");
    // Start() does not clear the flag set here, which is why the next finish is reported as
    // manual.
    task.Stop();
    task.Start();
    Step();
    EXPECT_EQ(trace.back(), "finished:manual@4");
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(TaskTest, FailingRoutineIsLoggedWithTheHostAndFinishedIsNotCalled) {
    auto failing = []() -> engine::Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("bundle broke");
    };
    engine::LogCapture log;
    Task task(failing());
    Watch(task);
    Steps(3);
    EXPECT_TRUE(trace.empty());
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("TaskManager"));
    EXPECT_TRUE(log.Contains("bundle broke"));
}

TEST_F(TaskTest, UnsubscribedHandlerIsNotCalled) {
    Task task(Counting(1));
    int calls = 0;
    const int id = task.Finished().Add([&](bool) { ++calls; });
    task.Finished().Remove(id);
    Steps(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(TaskTest, TaskHostIsMadeOnFirstUseAndAgainAfterItsObjectIsDestroyed) {
    EXPECT_EQ(TaskManager::singleton(), nullptr);
    auto state = TaskManager::CreateTask(Counting(1));
    TaskManager* first = TaskManager::singleton();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "TaskManager");
    // CreateTask only prepares the task; it does not start it.
    EXPECT_FALSE(state->Running());
    world.DestroyImmediate(first->gameObject());
    // Asking for the singleton does not make a host, but creating a task does.
    EXPECT_EQ(TaskManager::singleton(), nullptr);
    TaskManager::CreateTask(Counting(1));
    EXPECT_NE(TaskManager::singleton(), nullptr);
}

TEST_F(TaskTest, ThreadManagerHostsRoutinesAcrossSceneLoadsAndStopsThem) {
    ThreadManager& host = ThreadManager::current();
    EXPECT_EQ(&ThreadManager::current(), &host);
    EXPECT_EQ(host.gameObject().name(), "ThreadManager");
    auto forever = [this]() -> engine::Routine {
        for (;;) {
            Mark("tick");
            co_await engine::NextFrame();
        }
    };
    engine::RoutineHandle handle = host.runThread(forever());
    world.UnloadScene();
    Step();
    host.stopThread(handle);
    Step();
    // The first tick is at frame 0 because runThread runs the routine up to its first wait at
    // once, unlike a Task. The tick at 1 shows that the host outlived the unload, and none follows
    // the stop.
    EXPECT_EQ(trace, (Trace{"tick@0", "tick@1"}));
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace GameLib
