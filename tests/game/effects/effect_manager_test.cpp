/*
 * Drives the static EffectManager with probe effects that write their steps and releases into one
 * shared list, so a test compares the exact order of calls across passes. A probe's hook lets it
 * add, remove or throw in the middle of the manager's walk, where the list changes under the loop.
 * The manager's state outlives a single test, so the fixture resets it on both sides.
 */
#include "game/effects/EffectManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace {

using GameLogic::Control::EffectManager;
using GameLogic::Map::Unit::IEffect;
using Events = std::vector<std::string>;

// A recording probe: each call appends "step:A", "release:A"; over after `lifeSteps` steps.
class TestEffect : public IEffect {
public:
    // Keeps a reference to the event list, so the list must outlive the probe; the fixture's
    // member does, as the probes are locals of the test body or of its world.
    TestEffect(Events& events, std::string name, int lifeSteps)
        : events_(events), name_(std::move(name)), lifeSteps_(lifeSteps) {}

    void Play() override { steps_ = 0; }
    void Release() override { events_.push_back("release:" + name_); }
    void OnFrameUpdate() override {
        // Logged before the hook runs, so whatever the hook makes the manager release appears
        // after this effect's own step.
        events_.push_back("step:" + name_);
        // Counted before the hook, so a step whose hook throws still uses up one of the life
        // steps.
        ++steps_;
        if (onStep)
            onStep();
    }
    // An effect stepped past its life stays over: with a life of 1, a second step gives 2 >= 1.
    bool GetIsOver() const override { return steps_ >= lifeSteps_; }

    std::function<void()> onStep;  // what the effect does to the manager during its step

private:
    Events& events_;
    std::string name_;
    int lifeSteps_;
    int steps_ = 0;
};

// The same probe as a scene component, as the game's effects are.
class TestEffectComponent final : public engine::Component, public TestEffect {
public:
    TestEffectComponent(Events& events, std::string name, int lifeSteps)
        : TestEffect(events, std::move(name), lifeSteps) {}
};

class EffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EffectManager::ResetForTests(); }
    void TearDown() override { EffectManager::ResetForTests(); }

    Events events;
};

TEST_F(EffectManagerTest, AnEffectOverInItsFirstStepIsSteppedOnceAndReleasedInThatStep) {
    TestEffect a(events, "A", 1);
    a.Play();
    EffectManager::addEffect(a);
    EffectManager::OnFrameUpdate();
    EXPECT_EQ(events, (Events{"step:A", "release:A"}));
    EXPECT_EQ(EffectManager::effectCount(), 0u);
    EffectManager::OnFrameUpdate();
    EXPECT_EQ(events.size(), 2u) << "a released effect is not stepped again";
}

TEST_F(EffectManagerTest, EffectsStepInRegistrationOrderAndThoseOverAreReleasedAfterTheWalkInThatOrder) {
    TestEffect a(events, "A", 2);
    TestEffect b(events, "B", 3);
    TestEffect c(events, "C", 2);
    for (TestEffect* e : {&a, &b, &c})
        EffectManager::addEffect(*e);
    EffectManager::OnFrameUpdate();
    EffectManager::OnFrameUpdate();
    EffectManager::OnFrameUpdate();
    // One row for each pass. In the second, A is over after its own step, yet its release waits
    // until B and C have stepped; the third finds B alone.
    EXPECT_EQ(events, (Events{"step:A", "step:B", "step:C",                            //
                              "step:A", "step:B", "step:C", "release:A", "release:C",  //
                              "step:B", "release:B"}));
}

TEST_F(EffectManagerTest, AnEffectRegisteredDuringAStepIsSteppedInTheSamePass) {
    TestEffect child(events, "child", 1);
    TestEffect parent(events, "parent", 5);
    parent.onStep = [&] {
        EffectManager::addEffect(child);
        // Clears the hook so that later steps would not register the child again. It comes last
        // because the assignment destroys the running lambda with its captures.
        parent.onStep = nullptr;
    };
    EffectManager::addEffect(parent);
    EffectManager::OnFrameUpdate();
    EXPECT_EQ(events, (Events{"step:parent", "step:child", "release:child"}));
    EXPECT_TRUE(EffectManager::isRegistered(parent));
}

TEST_F(EffectManagerTest, RemovalsDuringAStepNeitherSkipNorRestepAnyEffect) {
    TestEffect a(events, "A", 5);
    TestEffect b(events, "B", 5);
    TestEffect c(events, "C", 5);
    TestEffect d(events, "D", 5);
    // B takes out the effect before it and the one after it.
    b.onStep = [&] {
        EffectManager::removeEffect(a);
        EffectManager::removeEffect(c);
        b.onStep = nullptr;
    };
    for (TestEffect* e : {&a, &b, &c, &d})
        EffectManager::addEffect(*e);
    EffectManager::OnFrameUpdate();
    // Both removals release at once, inside B's step and ahead of D's. C goes without being
    // stepped, and the gap A leaves before the current position does not make the walk pass over
    // D.
    EXPECT_EQ(events, (Events{"step:A", "step:B", "release:A", "release:C", "step:D"}));
    EXPECT_EQ(EffectManager::effectCount(), 2u);
    events.clear();
    EffectManager::OnFrameUpdate();
    EXPECT_EQ(events, (Events{"step:B", "step:D"}));
}

TEST_F(EffectManagerTest, AnEffectFoundOverAndThenRemovedByAnotherIsReleasedOnce) {
    TestEffect a(events, "A", 1);
    TestEffect b(events, "B", 5);
    // A has finished its step but is still unreleased when B removes it, so both the removal and
    // the end of the walk have a reason to release it.
    b.onStep = [&] { EffectManager::removeEffect(a); };
    EffectManager::addEffect(a);
    EffectManager::addEffect(b);
    EffectManager::OnFrameUpdate();
    EXPECT_EQ(events, (Events{"step:A", "step:B", "release:A"}));
}

// The release does not depend on finding the effect in the list, so calling this for an
// unregistered effect is not a no-op.
TEST_F(EffectManagerTest, RemoveEffectReleasesAlsoAnEffectThatWasNotRegistered) {
    TestEffect a(events, "A", 5);
    EffectManager::removeEffect(a);
    EXPECT_EQ(events, (Events{"release:A"}));
}

TEST_F(EffectManagerTest, RemoveAllReleasesEveryEffectInOrderAndEmptiesTheList) {
    EffectManager::removeAll();
    EXPECT_TRUE(events.empty()) << "an empty list releases nothing";

    TestEffect a(events, "A", 5);
    TestEffect b(events, "B", 5);
    EffectManager::addEffect(a);
    EffectManager::addEffect(b);
    EffectManager::removeAll();
    EXPECT_EQ(events, (Events{"release:A", "release:B"}));
    EXPECT_EQ(EffectManager::effectCount(), 0u);
    EffectManager::OnFrameUpdate();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(EffectManagerTest, RemoveAllDuringAStepStopsTheRestOfTheWalk) {
    TestEffect a(events, "A", 5);
    TestEffect b(events, "B", 5);
    a.onStep = [] { EffectManager::removeAll(); };
    EffectManager::addEffect(a);
    EffectManager::addEffect(b);
    EffectManager::OnFrameUpdate();
    // A's hook releases B as well, and the walk ends before B gets its step.
    EXPECT_EQ(events, (Events{"step:A", "release:A", "release:B"}));
    EXPECT_EQ(EffectManager::effectCount(), 0u);
}

TEST_F(EffectManagerTest, AnEffectWhoseObjectWasDestroyedIsForgottenWithoutAnotherCall) {
    engine::ManualClock clock;
    engine::World world(clock);
    engine::GameObject& object = world.CreateGameObject("effect");
    auto& destroyed = object.AddComponent<TestEffectComponent>(events, "gone", 5);
    auto& kept = world.CreateGameObject("kept").AddComponent<TestEffectComponent>(events, "kept", 5);
    EffectManager::addEffect(destroyed);
    EffectManager::addEffect(kept);
    // Ends the life of the component behind `destroyed`, so that reference must not be used from
    // here on. The manager still has its entry and must notice by itself, with neither a step nor
    // a release.
    world.DestroyImmediate(object);

    EffectManager::OnFrameUpdate();
    EXPECT_EQ(events, (Events{"step:kept"}));
    EXPECT_EQ(EffectManager::effectCount(), 1u);
    EffectManager::removeAll();
    EXPECT_EQ(events, (Events{"step:kept", "release:kept"}));
}

TEST_F(EffectManagerTest, AThrowingStepLeavesTheManagerUsableAndFinishedEffectsAreReleasedNextStep) {
    TestEffect a(events, "A", 1);
    TestEffect b(events, "B", 5);
    bool fail = true;
    b.onStep = [&] {
        if (fail)
            throw std::runtime_error("effect broke");
    };
    EffectManager::addEffect(a);
    EffectManager::addEffect(b);
    EXPECT_THROW(EffectManager::OnFrameUpdate(), std::runtime_error);
    // The exception leaves the pass before the releases, so A is over but still registered. The
    // next pass steps it once more and then releases it.
    EXPECT_EQ(events, (Events{"step:A", "step:B"}));

    fail = false;
    events.clear();
    EffectManager::OnFrameUpdate();
    EXPECT_EQ(events, (Events{"step:A", "step:B", "release:A"}));
}

TEST_F(EffectManagerTest, SteppingTheManagerFromInsideAnEffectIsRefused) {
    engine::LogCapture log;
    TestEffect a(events, "A", 5);
    // The hook is not cleared, so an accepted inner call would step A again and recurse; the
    // refusal logs one error and steps nothing.
    a.onStep = [] { EffectManager::OnFrameUpdate(); };
    EffectManager::addEffect(a);
    EffectManager::OnFrameUpdate();
    EXPECT_EQ(events, (Events{"step:A"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
