/*
 * Drives timelines by hand, one OnFrameUpdate per step, and checks which calls run on which frame.
 * A step runs the calls of currentFrame and then moves on, so a timeline of length n covers frames
 * 0 to n - 1. Replay has to come first, because a new timeline ignores steps. Recorder logs calls
 * on a plain object, Caster stands for an owner that can be destroyed, and FreeCall for a call
 * without an object.
 */
#include "game/scenery/TimeLine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace GameLogic::Game {
namespace {

// Records which of its calls ran, in order.
struct Recorder {
    // Each entry carries currentFrame as read inside the call, which shows that the counter still
    // names the call's own frame while it runs.
    std::vector<std::string> log;
    // Must be set before the first step, since the methods below read through it.
    TimeLine* timeline = nullptr;
    void start() { log.push_back("start:" + std::to_string(timeline->currentFrame)); }
    void hit() { log.push_back("hit:" + std::to_string(timeline->currentFrame)); }
    void end() { log.push_back("end:" + std::to_string(timeline->currentFrame)); }
    void replay() {
        log.push_back("replay");
        timeline->Replay();
    }
};

// A scene object that owns calls: they stop once it is destroyed.
class Caster final : public engine::Behaviour {
public:
    int casts = 0;
    void cast() { ++casts; }
};

// A plain function has no object to hold its count, so the count lives here and is reset before
// the steps that are checked.
int g_freeCalls = 0;
void FreeCall() {
    ++g_freeCalls;
}

TEST(TimeLineTest, AOnceTimelineRunsItsLastFrameOnItsLastStepThenStopsUntilReplayed) {
    TimeLine timeline(TimeLine::run_once, 40);
    Recorder r;
    r.timeline = &timeline;
    timeline.AddFrameCall(0, TimeLine::Action(r, &Recorder::start));
    timeline.AddFrameCall(10, TimeLine::Action(r, &Recorder::hit));
    timeline.AddFrameCall(39, TimeLine::Action(r, &Recorder::end));
    EXPECT_FALSE(timeline.isRun);
    timeline.OnFrameUpdate();
    EXPECT_TRUE(r.log.empty()) << "a new timeline is stopped";

    timeline.Replay();
    // These 39 steps run frames 0 to 38, so the call on frame 39 is still to come.
    for (int step = 1; step <= 39; ++step)
        timeline.OnFrameUpdate();
    EXPECT_EQ(r.log, (std::vector<std::string>{"start:0", "hit:10"}));
    EXPECT_TRUE(timeline.isRun);
    timeline.OnFrameUpdate();  // the 40th step
    EXPECT_EQ(r.log.back(), "end:39");
    EXPECT_FALSE(timeline.isRun);
    for (int step = 0; step < 50; ++step)
        timeline.OnFrameUpdate();
    EXPECT_EQ(r.log.size(), 3u);

    timeline.Replay();
    // Replay only rewinds; the call on frame 0 waits for the next step.
    EXPECT_EQ(timeline.currentFrame, 0);
    timeline.OnFrameUpdate();
    EXPECT_EQ(r.log.back(), "start:0");
}

TEST(TimeLineTest, TheSameCallGivenTwiceForAFrameRunsOncePerPass) {
    TimeLine timeline(TimeLine::run_loop, 3);
    Recorder r, other;
    r.timeline = other.timeline = &timeline;
    timeline.AddFrameCall(1, TimeLine::Action(r, &Recorder::hit));
    timeline.AddFrameCall(1, TimeLine::Action(r, &Recorder::hit));
    timeline.AddFrameCall(1, TimeLine::Action(other, &Recorder::hit));  // another object: another call
    timeline.AddFrameCall(1, TimeLine::Action(r, &Recorder::end));      // another function: another call
    timeline.AddFrameCall(2, FreeCall);
    timeline.AddFrameCall(2, FreeCall);
    EXPECT_EQ(timeline.calls[1].size(), 3u);
    EXPECT_EQ(timeline.calls[2].size(), 1u);
    g_freeCalls = 0;
    timeline.Replay();
    for (int step = 0; step < 6; ++step)  // two passes
        timeline.OnFrameUpdate();
    EXPECT_EQ(r.log, (std::vector<std::string>{"hit:1", "end:1", "hit:1", "end:1"}));
    EXPECT_EQ(other.log.size(), 2u);
    EXPECT_EQ(g_freeCalls, 2);
    EXPECT_TRUE(timeline.isRun) << "a looping timeline runs on";
    EXPECT_EQ(timeline.currentFrame, 0);

    // Calls from std::function have no identity to compare: each is added.
    int lambdas = 0;
    // After two full passes the timeline stands at frame 0 again, so the single step below runs
    // both of these.
    timeline.AddFrameCall(0, TimeLine::Action(std::function<void()>([&] { ++lambdas; })));
    timeline.AddFrameCall(0, TimeLine::Action(std::function<void()>([&] { ++lambdas; })));
    timeline.OnFrameUpdate();
    EXPECT_EQ(lambdas, 2);
}

TEST(TimeLineTest, ACallOnADestroyedSceneObjectIsSkipped) {
    engine::ManualClock clock;
    engine::World world(clock);
    engine::GameObject& monster = world.CreateGameObject("shaman");
    Caster& caster = monster.AddComponent<Caster>();
    // With a length of 1 every step runs frame 0, so the second step would cast again if the owner
    // were still there.
    TimeLine timeline(TimeLine::run_loop, 1);
    timeline.AddFrameCall(0, TimeLine::Action(caster, &Caster::cast));
    timeline.Replay();
    timeline.OnFrameUpdate();
    EXPECT_EQ(caster.casts, 1);
    world.DestroyImmediate(monster);
    timeline.OnFrameUpdate();  // must not touch the destroyed component
    // The caster reference is dead by now, so the check goes through the action, which stays in
    // its list after being skipped.
    EXPECT_FALSE(timeline.calls[0].front().IsOwnerAlive());
}

TEST(TimeLineTest, ACallThatReplaysStartsTheNextStepAtFrameZero) {
    TimeLine timeline(TimeLine::run_once, 5);
    Recorder r;
    r.timeline = &timeline;
    timeline.AddFrameCall(0, TimeLine::Action(r, &Recorder::start));
    timeline.AddFrameCall(2, TimeLine::Action(r, &Recorder::replay));
    timeline.AddFrameCall(2, TimeLine::Action(r, &Recorder::end));
    timeline.Replay();
    // Step 1 runs frame 0, step 2 the empty frame 1, step 3 replays on frame 2, and step 4 runs
    // frame 0 again.
    for (int step = 0; step < 4; ++step)
        timeline.OnFrameUpdate();
    // The replay ended its step: the call after it waited, and frame 0 came next.
    EXPECT_EQ(r.log, (std::vector<std::string>{"start:0", "replay", "start:0"}));
}

}  // namespace
}  // namespace GameLogic::Game
