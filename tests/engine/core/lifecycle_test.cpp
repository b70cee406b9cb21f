/*
 * Runs frames by hand and compares the exact order in which behaviour hooks fire. A probe
 * component appends each hook call with its object's name to one shared event list, and tests
 * plant actions inside hooks to spawn, destroy or throw in the middle of a frame. `Take` empties
 * the list, so each comparison covers just what happened since the previous one. The expected
 * lists pin down the frame: starts, updates, late updates, then starts of newly spawned objects
 * and deferred destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

// Global because probes are created by the world and have no link to the fixture. It outlives a
// single test, which is why the fixture clears it in `SetUp`.
std::vector<std::string> g_events;

// Records every hook as "hook:objectName"; optional actions run inside hooks.
class Probe : public Behaviour {
public:
    // Left empty unless a test sets them; an empty one means the hook is recorded and does nothing
    // more.
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onDestroy;

protected:
    void Awake() override { Record("awake", onAwake); }
    void OnEnable() override { Record("enable", nullptr); }
    void Start() override { Record("start", onStart); }
    void Update() override { Record("update", onUpdate); }
    void LateUpdate() override { Record("late", nullptr); }
    void OnDisable() override { Record("disable", nullptr); }
    void OnDestroy() override { Record("destroy", onDestroy); }

private:
    // The event is stored before the action runs, so whatever the action causes comes later in the
    // list, and a hook whose action throws is still recorded.
    void Record(const char* hook, const std::function<void(Probe&)>& action) {
        g_events.push_back(std::string(hook) + ":" + name());
        // A copy, because actions often clear themselves while running.
        if (auto run = action)
            run(*this);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    // Moves the clock and the frame by the same thirtieth of a second, so real time and game time
    // advance together.
    void Step() {
        clock.Advance(1.0 / 30);
        world.Frame(1.0f / 30);
    }
    // Returns the events and leaves the list empty in one go. Tests also call it for its side
    // effect, to drop setup events.
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
    // On an object that is active in the hierarchy, awake and enable have already run when this
    // returns, but start has not, so there is still time to set `onStart` on the result.
    Probe& Spawn(const std::string& name, Transform* parent = nullptr) {
        return world.CreateGameObject(name, parent).AddComponent<Probe>();
    }

    ManualClock clock;
    World world{clock};
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentAndStartBeforeFirstUpdate) {
    Spawn("A");
    // No frame has run yet: these two come from adding the component alone.
    EXPECT_EQ(Take(), (Events{"awake:A", "enable:A"}));
    Step();
    EXPECT_EQ(Take(), (Events{"start:A", "update:A", "late:A"}));
    Step();
    EXPECT_EQ(Take(), (Events{"update:A", "late:A"}));
}

// The world stops calling a per-frame hook that a class leaves to the base; the other hook, and
// every hook of other classes, must still run every frame.
class NoPerFrameHooks : public Behaviour {};

// Counts instead of recording events, because here the number of calls matters and not their
// order.
class OnlyUpdates : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class OnlyLateUpdates : public Behaviour {
public:
    int lateUpdates = 0;

protected:
    void LateUpdate() override { ++lateUpdates; }
};

// Three component classes sit on one object, each with a different set of per-frame hooks, so
// skipping a hook for one class would show if it also silenced another.
TEST_F(LifecycleTest, EachPerFrameHookAClassHasRunsEveryFrameBesideClassesWithout) {
    GameObject& object = world.CreateGameObject("Mixed");
    auto& idle = object.AddComponent<NoPerFrameHooks>();
    auto& early = object.AddComponent<OnlyUpdates>();
    auto& late = object.AddComponent<OnlyLateUpdates>();
    for (int i = 0; i < 3; ++i)
        Step();
    // Costs the update counter one of the five frames: 3 before, 0 while disabled, 1 after makes
    // 4. The late counter, never disabled, reaches 5.
    early.SetEnabled(false);
    Step();
    early.SetEnabled(true);
    Step();
    EXPECT_EQ(early.updates, 4);
    EXPECT_EQ(late.lateUpdates, 5);
    // Start still reaches a behaviour that has no per-frame hook at all.
    EXPECT_TRUE(idle.HasStarted());
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartAtTheEndOfThatFrameAndUpdateFromTheNext) {
    Probe& a = Spawn("A");
    a.onUpdate = [this](Probe& self) {
        // Cleared first so that B is spawned once and not again in the second frame.
        self.onUpdate = nullptr;
        Spawn("B");
    };
    Take();
    Step();
    // B wakes in the middle of A's update but gets neither update nor late update in this frame;
    // its start comes after the late updates.
    EXPECT_EQ(Take(), (Events{"start:A", "update:A", "awake:B", "enable:B", "late:A", "start:B"}));
    Step();
    EXPECT_EQ(Take(), (Events{"update:A", "update:B", "late:A", "late:B"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadNone) {
    Probe& a = Spawn("A");
    Probe& b = Spawn("B");
    Ref<Probe> refB = &b;
    Ref<GameObject> objectB = &b.gameObject();
    a.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        // Called during A's update, before B has had its turn. B still gets its update and late
        // update, and is disabled and destroyed after them.
        world.Destroy(b.gameObject());
        EXPECT_TRUE(refB) << "still alive until the end of the frame";
    };
    Take();
    Step();
    EXPECT_EQ(Take(), (Events{"start:A", "start:B", "update:A", "update:B", "late:A", "late:B", "disable:B",
                              "destroy:B"}));
    EXPECT_FALSE(refB);
    EXPECT_FALSE(objectB);
    // `Get` on a handle to a destroyed component returns null rather than the old address.
    EXPECT_EQ(refB.Get(), nullptr);
    Step();
    EXPECT_EQ(Take(), (Events{"update:A", "late:A"}));
}

TEST_F(LifecycleTest, DestroyingAnObjectLaterInTheUpdateListBeforeItsTurnStillLetsItUpdateThisFrame) {
    // Deferred destruction: the object works until the flush, as the game expects.
    Probe& a = Spawn("A");
    Probe& b = Spawn("B");
    // Gets the starts out of the way, so the frame under test lists updates, late updates and the
    // destruction alone.
    Step();
    Take();
    a.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        // The free function needs no world argument and defers just as the world's own `Destroy`
        // does.
        Destroy(b.gameObject());
    };
    Step();
    EXPECT_EQ(Take(), (Events{"update:A", "update:B", "late:A", "late:B", "disable:B", "destroy:B"}));
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateSkipsTheVictimsRemainingHooks) {
    Probe& a = Spawn("A");
    Probe& b = Spawn("B");
    Step();
    Take();
    a.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        world.DestroyImmediate(b.gameObject());
    };
    Step();
    // The victim's disable and destroy run inside A's update, and its own update and late update
    // for this frame are dropped.
    EXPECT_EQ(Take(), (Events{"update:A", "disable:B", "destroy:B", "late:A"}));
}

TEST_F(LifecycleTest, ActivationCascadesToChildrenAndAwakeWaitsForFirstActivation) {
    GameObject& parent = world.CreateGameObject("P");
    // Must come before the spawn: the child is then created under an inactive parent, so adding
    // its probe fires no hook.
    parent.SetActive(false);
    Spawn("C", &parent.transform());
    EXPECT_TRUE(Take().empty()) << "no hooks on an inactive object";
    parent.SetActive(true);
    // The first activation delivers the awake that was held back, followed by enable.
    EXPECT_EQ(Take(), (Events{"awake:C", "enable:C"}));
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Events{"disable:C"}));
    Step();
    EXPECT_TRUE(Take().empty()) << "inactive objects neither start nor update";
    parent.SetActive(true);
    Step();
    // The second activation brings enable without another awake. Start was still owed, because no
    // frame had run while the object was active.
    EXPECT_EQ(Take(), (Events{"enable:C", "start:C", "update:C", "late:C"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject& hidden = world.CreateGameObject("Hidden");
    hidden.SetActive(false);
    Probe& a = Spawn("A");
    Take();
    // The hooks fire inside the call, without a frame. A keeps its own active flag and is inactive
    // only through its new parent.
    a.transform().SetParent(&hidden.transform());
    EXPECT_EQ(Take(), (Events{"disable:A"}));
    EXPECT_FALSE(a.gameObject().activeInHierarchy());
    EXPECT_TRUE(a.gameObject().activeSelf());
}

TEST_F(LifecycleTest, FlushStartsStartsSpawnedBehavioursBeforeTheNextFixedStep) {
    Spawn("A");
    Take();
    // Runs the pending start outside a frame; the step after it must not start A a second time.
    world.FlushStarts();
    EXPECT_EQ(Take(), (Events{"start:A"}));
    Step();
    EXPECT_EQ(Take(), (Events{"update:A", "late:A"}));
}

TEST_F(LifecycleTest, DisabledBehaviourStartsOnlyOnceEnabledAgain) {
    Probe& a = Spawn("A");
    // Disabled before its first frame, so the start stays pending. It runs in the first frame
    // after enabling, and awake is not repeated.
    a.SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (Events{"awake:A", "enable:A", "disable:A"}));
    a.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Events{"enable:A", "start:A", "update:A", "late:A"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndEveryHandleReadsNone) {
    Probe& parent = Spawn("P");
    Probe& child = Spawn("C", &parent.transform());
    Ref<Probe> childRef = &child;
    Take();
    world.Destroy(parent.gameObject());
    // Carries out the deferred destruction without running a frame, so no update appears among the
    // events. The parent's hooks come before the child's.
    world.FlushDestroyed();
    EXPECT_EQ(Take(), (Events{"disable:P", "destroy:P", "disable:C", "destroy:C"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, StartsThatSpawnMoreAreFlushedUntilNoneAreLeft) {
    Probe& a = Spawn("A");
    // Each start spawns the next object: A makes B, and B makes C. The inner action can be set
    // after `Spawn` returns because start doesn't run inside it.
    a.onStart = [this](Probe&) { Spawn("B").onStart = [this](Probe&) { Spawn("C"); }; };
    Step();
    Events events = Take();
    Events starts;
    // Keeps just the events that begin with "start:"; all three must come from the single step
    // above.
    for (const auto& e : events)
        if (e.rfind("start:", 0) == 0)
            starts.push_back(e);
    EXPECT_EQ(starts, (Events{"start:A", "start:B", "start:C"}));
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    // Must exist before the frame runs, so that the logged error lands in it.
    LogCapture log;
    Probe& a = Spawn("Faulty");
    Spawn("Healthy");
    a.onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    Step();
    Events events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "update:Healthy"), events.end());
    // A hook that throws costs the behaviour only that call; its late update still runs in the
    // same frame.
    EXPECT_NE(std::find(events.begin(), events.end(), "late:Faulty"), events.end());
    // Asserted because the next line takes the first message, which would not exist if nothing had
    // been logged.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    std::string message = log.Messages(LogLevel::Error)[0];
    EXPECT_NE(message.find("Faulty"), std::string::npos);
    EXPECT_NE(message.find("Update"), std::string::npos);
    EXPECT_NE(message.find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    Probe& a = Spawn("A");
    Ref<Probe> ref = &a;
    GameObject& object = a.gameObject();
    Take();
    // Passes the component and not its object: the probe goes, while the object stays and can
    // still be asked for its components.
    world.Destroy(a);
    world.FlushDestroyed();
    EXPECT_EQ(Take(), (Events{"disable:A", "destroy:A"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, UnloadSceneKeepsOnlyObjectsMarkedToSurvive) {
    Probe& keep = Spawn("Keep");
    Spawn("Drop");
    world.DontDestroyOnLoad(keep.gameObject());
    Take();
    // Takes effect without a frame. The marked object sees no hook at all, not even a disable.
    world.UnloadScene();
    EXPECT_EQ(Take(), (Events{"disable:Drop", "destroy:Drop"}));
    EXPECT_NE(world.Find("Keep"), nullptr);
    EXPECT_EQ(world.Find("Drop"), nullptr);
}

}  // namespace
}  // namespace engine
