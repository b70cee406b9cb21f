/*
 * Checks how work crosses threads: actions queued through Loom from any thread run on the thread
 * that steps the world's frames, while RunAsync takes work off that thread. LoomTest drives a
 * World with a hand-moved clock, so due times are exact and nothing runs between steps. The
 * pending actions live in the process-wide LoomQueue, which outlasts every world; tests that
 * depend on its contents therefore clear it first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "framework/thread/Loom.hpp"
#include "framework/thread/LoomQueue.hpp"

namespace {

class LoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Actions left by an earlier test would otherwise run in this test's first frame, perhaps
        // touching locals that are gone.
        LoomQueue::Instance().Clear();
        world.time().SetMaximumDeltaTime(100.0f);  // whole seconds per frame keep game times exact
        // Puts the queue's object into this world; its frames are what run the queued actions.
        Loom::Current();
    }
    void TearDown() override { LoomQueue::Instance().Clear(); }
    void Step(float delta = 1.0f) {
        // The clock moves first so that the frame already sees the new time.
        clock.Advance(delta);
        world.Frame(delta);
    }
    // The closure owns a copy of the text, because the action runs long after the argument of this
    // call has gone.
    auto Record(std::string what) {
        return [this, what] { ran.push_back(what); };
    }

    // Needs no lock: the queued actions that append to it run on the main thread, inside Step.
    std::vector<std::string> ran;
    // Must stay declared before the world, which is built from it and is destroyed first.
    engine::ManualClock clock;
    engine::World world{clock};
};

using Ran = std::vector<std::string>;

TEST_F(LoomTest, CurrentIsASurvivingSceneObjectNamedLoom) {
    Loom& loom = Loom::Current();
    EXPECT_EQ(&Loom::Current(), &loom);
    EXPECT_EQ(loom.gameObject().name(), "Loom");
    EXPECT_TRUE(loom.gameObject().survivesSceneLoad());
    world.UnloadScene();
    EXPECT_EQ(&Loom::Current(), &loom);
}

TEST_F(LoomTest, ActionsFromAWorkerRunNextFrameInOrderAndOnesTheyQueueWaitAFrame) {
    std::thread worker([&] {
        Loom::QueueOnMainThread([&] {
            ran.push_back("X");
            // Queued while a batch is running, so it belongs to the next batch. If it joined the
            // current one, an action that queues itself again would never let the frame end.
            Loom::QueueOnMainThread(Record("Z"));
        });
        Loom::QueueOnMainThread(Record("Y"));
    });
    // Joining before the step guarantees that both actions are queued when the frame takes its
    // batch.
    worker.join();
    Step();
    EXPECT_EQ(ran, (Ran{"X", "Y"}));
    Step();
    EXPECT_EQ(ran, (Ran{"X", "Y", "Z"}));
}

TEST_F(LoomTest, DelayedActionRunsInTheFirstFrameItIsDueAfterThatFramesImmediateActions) {
    for (int i = 0; i < 10; ++i)
        Step();
    ASSERT_EQ(world.time().time(), 10.0f);
    // Queued at time 10 with a delay of 2, so it is due at 12: the frame at 11 must leave it alone
    // and the frame at 12 must run it.
    Loom::QueueOnMainThread(Record("delayed"), 2.0f);
    Step();
    EXPECT_TRUE(ran.empty());
    Loom::QueueOnMainThread(Record("immediate"));
    Step();
    EXPECT_EQ(ran, (Ran{"immediate", "delayed"}));
}

TEST_F(LoomTest, DelayedActionsDueInTheSameRunGoInQueueOrderNotDueOrder) {
    Loom::QueueOnMainThread(Record("due at 5"), 5.0f);
    Loom::QueueOnMainThread(Record("due at 4"), 4.0f);
    // Stops at time 3, before either is due. The following step of 2 jumps over time 4, so both
    // fall into one run and only queue order can separate them.
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_TRUE(ran.empty());
    Step(2.0f);  // time 5: both are due
    EXPECT_EQ(ran, (Ran{"due at 5", "due at 4"}));
}

TEST_F(LoomTest, ThrowingActionIsLoggedAndTheRestOfItsBatchAndTheDelayedPartStillRun) {
    engine::LogCapture log;
    // Due at time 1, the very frame that runs the throwing batch, so the exception must not skip
    // the delayed part either.
    Loom::QueueOnMainThread(Record("delayed"), 1.0f);
    Loom::QueueOnMainThread(Record("first"));
    Loom::QueueOnMainThread([] { throw std::runtime_error("action broke"); });
    Loom::QueueOnMainThread(Record("third"));
    Step();
    EXPECT_EQ(ran, (Ran{"first", "third", "delayed"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("action broke"));
    // Shows that the failure leaves the queue usable in later frames.
    Loom::QueueOnMainThread(Record("later"));
    Step();
    EXPECT_EQ(ran.back(), "later");
}

TEST_F(LoomTest, DelayFromAWorkerCountsFromTheNextRunOnTheMainThread) {
    // If the delay counted from the moment of queuing, at time 0, the action would run at time 2,
    // where the list is still expected to be empty.
    std::thread worker([&] { Loom::QueueOnMainThread(Record("delayed"), 2.0f); });
    worker.join();
    Step();  // time 1: the main thread takes the span, due at 3
    Step();
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, (Ran{"delayed"}));
}

TEST(LoomLifetime, ActionsQueuedWhileNoQueueObjectExistsRunOnceOneDoes) {
    LoomQueue::Instance().Clear();
    // Declared outside the scope because the kept action refers to it and runs only in the second
    // world.
    std::vector<std::string> ran;
    {
        engine::ManualClock clock;
        engine::World world(clock);
        Loom::Current();
    }
    // The queue's object went with its world; queuing must neither crash nor lose the action.
    std::thread worker([&] { Loom::QueueOnMainThread([&] { ran.push_back("kept"); }); });
    worker.join();
    engine::ManualClock clock;
    engine::World world(clock);
    Loom& loom = Loom::Current();
    // The new object must belong to the new world, or stepping that world would not run the kept
    // action.
    EXPECT_EQ(&loom.gameObject().world(), &world);
    world.Frame(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

TEST(LoomLifetime, DisabledQueueKeepsItsActionsUntilEnabledAgain) {
    LoomQueue::Instance().Clear();
    engine::ManualClock clock;
    engine::World world(clock);
    Loom& loom = Loom::Current();
    int runs = 0;
    loom.SetEnabled(false);
    // A disabled object still counts as the current one; creating a second, enabled one would run
    // the actions that should wait.
    EXPECT_EQ(&Loom::Current(), &loom);
    Loom::QueueOnMainThread([&] { ++runs; });
    world.Frame(0.1f);
    EXPECT_EQ(runs, 0);
    loom.SetEnabled(true);
    world.Frame(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(LoomTest, EightProducersTenThousandActionsEachRunOnceOnTheMainThreadInProducerOrder) {
    constexpr int kProducers = 8;
    constexpr int kActions = 10000;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Sized once and never resized, so the elements stay put. The inner vectors have no lock and
    // rely on actions running only on the main thread.
    std::vector<std::vector<int>> seen(kProducers);
    std::atomic<int> offMain{0};
    std::atomic<int> finishedProducers{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        // The index is captured by value because the loop variable changes while the threads
        // start.
        producers.emplace_back([&, p] {
            for (int i = 0; i < kActions; ++i) {
                Loom::QueueOnMainThread([&, p, i] {
                    if (std::this_thread::get_id() != mainThread)
                        ++offMain;
                    seen[static_cast<std::size_t>(p)].push_back(i);
                });
            }
            // Raised after the last queue call, so once the count is full every action has been
            // queued and one more step can drain the rest.
            ++finishedProducers;
        });
    }
    // Frames run while the producers queue, so batches are taken mid-stream.
    int frames = 0;
    while (finishedProducers.load() < kProducers) {
        Step(0.01f);
        ++frames;
    }
    for (std::thread& producer : producers)
        producer.join();
    Step(0.01f);
    EXPECT_EQ(offMain.load(), 0);
    for (int p = 0; p < kProducers; ++p) {
        const auto& got = seen[static_cast<std::size_t>(p)];
        ASSERT_EQ(got.size(), static_cast<std::size_t>(kActions)) << "producer " << p;
        for (int i = 0; i < kActions; ++i)
            ASSERT_EQ(got[static_cast<std::size_t>(i)], i) << "producer " << p;
    }
    EXPECT_EQ(LoomQueue::Instance().PendingCount(), 0u);
    // Recorded and not asserted, since the number of frames depends on thread scheduling.
    RecordProperty("frames", frames);
}

TEST(LoomRunAsync, RunsOffTheMainThreadAndAFailureIsLoggedAndFreesItsSlot) {
    engine::LogCapture log;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> offMain{0};
    for (int i = 0; i < 20; ++i) {
        Loom::RunAsync([&] {
            if (std::this_thread::get_id() != mainThread)
                ++offMain;
        });
    }
    Loom::RunAsync([] { throw std::runtime_error("worker broke"); });
    // Waits until the count of running workers is back to zero; wait(n) blocks while the value is
    // still n. A throwing action must lower the count too, or this loop would never end. It also
    // keeps the locals captured by reference alive until the workers are done with them.
    for (int n = Loom::numThreads.load(); n != 0; n = Loom::numThreads.load())
        Loom::numThreads.wait(n);
    EXPECT_EQ(offMain.load(), 20);
    EXPECT_TRUE(log.Contains("worker broke"));
}

}  // namespace
