/*
 * Drives an Animator frame by frame against a controller built in code and checks its timing,
 * poses, layers, warnings and callbacks. Each fixture test starts with a fresh world holding a
 * model with a barrel child, and the clock is moved by the same step that the world is given.
 * Normalized time is elapsed seconds times both speeds, divided by the state's length, and it
 * keeps counting past 1 while the pose wraps or holds. The last test leaves the fixture to cover
 * state validation and finding a controller by its registered name when an object wakes.
 */
#include "engine/anim/Animator.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

constexpr float kDelta = 1.0f / 30.0f;

// A turret: "idle" loops over 2 s, "attack" plays once over 0.5 s and kicks the barrel back,
// "walk" is a looping state of its own; a second layer holds a blink.
std::shared_ptr<AnimatorController> MakeController() {
    auto controller = std::make_shared<AnimatorController>("turret");
    // The values are, in order, name, length in seconds, loop, the state's own speed, tracks and
    // the per-frame callback.
    controller->AddState(0, {"idle", 2.0f, true, 1.0f, {}, nullptr});
    AnimatorState attack{"attack", 0.5f, false, 1.0f, {}, nullptr};
    // The key times are fractions of the 0.5 s pass: the barrel is furthest back at 0.25 s and
    // home again at 0.5 s.
    attack.tracks.push_back({"Barrel",
                             TransformTrack::Property::LocalPosition,
                             {{0.0f, {0, 0, 0}}, {0.5f, {0, 0, -1}}, {1.0f, {0, 0, 0}}}});
    controller->AddState(0, attack);
    // A length of 1 s at a speed of 2 makes one pass take half a second, which the frame counts in
    // the tests rely on.
    AnimatorState walk{"walk", 1.0f, true, 2.0f, {}, nullptr};
    // An empty path poses the object that holds the animator instead of one of its children.
    walk.tracks.push_back({"", TransformTrack::Property::LocalScale, {{0.0f, {1, 1, 1}}, {1.0f, {2, 2, 2}}}});
    controller->AddState(0, walk);
    // Layer 0 is there from the start, while further ones must be added first, and AddLayer
    // returns the index to use for their states.
    const int eyes = controller->AddLayer("eyes");
    controller->AddState(eyes, {"open", 1.0f, true, 1.0f, {}, nullptr});
    controller->AddState(eyes, {"blink", 0.2f, false, 1.0f, {}, nullptr});
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.CreateGameObject("Barrel", &model.transform());
        animator.SetController(MakeController());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(kDelta);
            world.Frame(kDelta);
        }
    }
    AnimatorStateInfo Layer(int i) const { return animator.GetCurrentAnimatorStateInfo(i); }
    // Find is dereferenced unchecked, so this relies on the child that SetUp creates.
    Transform& barrel() { return *model.transform().Find("Barrel"); }

    // Each of these four is initialised from the one before it, so their order must not change.
    ManualClock clock;
    World world{clock};
    GameObject& model = world.CreateGameObject("tower");
    Animator& animator = model.AddComponent<Animator>();
};

TEST_F(AnimatorTest, EachLayerStartsInItsFirstStateAndTimeRunsWithLengthAndSpeeds) {
    ASSERT_EQ(animator.layerCount(), 2);
    EXPECT_TRUE(Layer(0).IsName("idle"));
    EXPECT_TRUE(Layer(1).IsName("open"));
    Frames(30);
    EXPECT_NEAR(Layer(0).normalizedTime, 0.5f, 1e-4f) << "1 s of a 2 s state";
    animator.SetSpeed(2.0f);
    // 0.5 s at double speed is another second of the 2 s state, which takes it from 0.5 to 1.0.
    // The value is not wrapped to 0, although "idle" loops.
    Frames(15);
    EXPECT_NEAR(Layer(0).normalizedTime, 1.0f, 1e-4f);
    animator.Play("walk");
    animator.SetSpeed(1.0f);
    // 0.5 s times the state's speed of 2 over a length of 1 s gives 1.0. The count starts from 0
    // because Play switched to another state.
    Frames(15);
    EXPECT_NEAR(Layer(0).normalizedTime, 1.0f, 1e-4f) << "the state's own speed of 2";
    animator.SetSpeed(0.0f);
    Frames(10);
    EXPECT_NEAR(Layer(0).normalizedTime, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, PlayWithoutATimeKeepsAPlayingStateAndWithATimeRestartsIt) {
    animator.Play("attack", 0, 0.0f);
    // 6 frames are 0.2 s, or 0.4 of the 0.5 s state. Stopping partway makes going on and
    // restarting give different times below.
    Frames(6);
    const float part = Layer(0).normalizedTime;
    EXPECT_NEAR(part, 0.4f, 1e-4f);
    animator.Play("attack");
    EXPECT_EQ(Layer(0).normalizedTime, part) << "already playing: goes on";
    animator.Play("attack", 0, 0.0f);
    EXPECT_EQ(Layer(0).normalizedTime, 0.0f) << "from time 0: restarts";
    animator.Play("idle");
    EXPECT_TRUE(Layer(0).IsName("idle"));
    EXPECT_EQ(Layer(0).normalizedTime, 0.0f) << "another state starts from 0";
    // The start time is a fraction of the pass, not seconds, and the info shows it at once, before
    // another frame runs.
    animator.Play("idle", 0, 0.75f);
    EXPECT_EQ(Layer(0).normalizedTime, 0.75f);
}

TEST_F(AnimatorTest, TracksPoseTheModelLoopingStatesWrapAndOthersHoldTheirEnd) {
    animator.Play("attack", 0, 0.0f);
    Frames(3);  // 0.1 s of 0.5 s: a fifth of the way
    // A fifth of the pass is 0.4 of the way from the key at 0 to the key at 0.5, so the straight
    // line between them gives -0.4.
    EXPECT_NEAR(barrel().localPosition().z, -0.4f, 1e-4f);
    // By now 1 s has run, two lengths of the state. Its time goes on past 1, but the pose stays on
    // the last key because it does not loop.
    Frames(27);
    EXPECT_GT(Layer(0).normalizedTime, 1.0f);
    EXPECT_NEAR(barrel().localPosition().z, 0.0f, 1e-5f) << "holds its last pose";

    animator.Play("walk", 0, 0.0f);
    Frames(5);  // a third of a pass at the state's speed of 2
    EXPECT_NEAR(model.transform().localScale().x, 1.0f + 1.0f / 3.0f, 1e-4f);
    Frames(15);  // 1.333 passes: wrapped to a third again
    EXPECT_NEAR(model.transform().localScale().x, 1.0f + 1.0f / 3.0f, 1e-3f);
}

TEST_F(AnimatorTest, LayersPlayIndependentlyAndMinusOneFindsTheLayerWithTheState) {
    // With no layer given, the state is looked for on each layer. "blink" exists only on layer 1,
    // so layer 0 goes on playing "idle".
    animator.Play("blink");
    EXPECT_TRUE(Layer(1).IsName("blink"));
    EXPECT_TRUE(Layer(0).IsName("idle"));
    animator.Play("attack", 1, 0.0f);  // not on that layer
    EXPECT_TRUE(Layer(1).IsName("blink"));
    EXPECT_TRUE(animator.HasState(1, "blink"));
    EXPECT_FALSE(animator.HasState(1, "attack"));
    // There are only two layers. An index past them still yields an info instead of throwing.
    EXPECT_EQ(Layer(5).name, "");
}

TEST_F(AnimatorTest, UnknownStatesAreWarnedAboutOnceAndChangeNothing) {
    LogCapture log;
    // Game code may ask for a missing state on each frame, so repeating the same request must not
    // fill the log.
    for (int i = 0; i < 5; ++i)
        animator.Play("weipao", 0, 0.0f);
    EXPECT_TRUE(Layer(0).IsName("idle"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("tower"));
    EXPECT_TRUE(log.Contains("the animator controller \"turret\" has no state \"weipao\" on layer 0"));

    // An animator without a controller also warns once for two calls, bringing the total to 2, and
    // it must get through a frame with nothing to play.
    Animator& bare = world.CreateGameObject("rock").AddComponent<Animator>();
    bare.Play("idle");
    bare.Play("idle");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    Frames(1);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsStill) {
    Frames(3);
    const float before = Layer(0).normalizedTime;
    animator.SetEnabled(false);
    Frames(10);
    EXPECT_EQ(Layer(0).normalizedTime, before);
}

TEST_F(AnimatorTest, StateCallbacksSeeThePlayingStateAndTheirFailuresAreLogged) {
    auto controller = std::make_shared<AnimatorController>("glow");
    std::vector<float> times;
    controller->AddState(0, {"pulse", 1.0f, true, 1.0f, {}, [&](Animator& a, const AnimatorStateInfo& info) {
                                 EXPECT_EQ(&a, &animator);
                                 // The time is stored before the throw, so the failing call is
                                 // counted too. Three entries after three frames show that the
                                 // callback is called again after it has failed.
                                 times.push_back(info.normalizedTime);
                                 if (times.size() == 2)
                                     throw std::runtime_error("bad pose");
                             }});
    animator.SetController(controller);
    LogCapture log;
    Frames(3);
    ASSERT_EQ(times.size(), 3u);
    // The third call sees 3/30 s of a 1 s state, 0.1, so the time is advanced before the callback
    // runs.
    EXPECT_NEAR(times[2], 0.1f, 1e-5f);
    ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Messages(LogLevel::Error)[0].find("tower"), std::string::npos);
    EXPECT_TRUE(log.Contains("animation failed: bad pose"));
}

// Stands in for the template reader: sets one declared string field by name.
struct FieldWriter {
    Animator* target;
    std::string field;
    std::string value;
    template <class V>
    FieldWriter& Add(const std::string& name, V Animator::*member) {
        // Add is instantiated for fields of other types as well, and assigning a string to those
        // would not compile. The constexpr test drops the assignment for them, so they are passed
        // over.
        if constexpr (std::is_same_v<V, std::string>)
            if (name == field)
                target->*member = value;
        return *this;
    }
};

TEST(AnimatorControllers, RejectBadStatesAndAreFoundByTheirRegisteredName) {
    AnimatorController c("unit");
    c.AddState(0, {"idle", 1.0f, true, 1.0f, {}, nullptr});
    EXPECT_THROW(c.AddState(0, {"idle", 1.0f, true, 1.0f, {}, nullptr}), std::invalid_argument);
    EXPECT_THROW(c.AddState(0, {"", 1.0f, true, 1.0f, {}, nullptr}), std::invalid_argument);
    EXPECT_THROW(c.AddState(0, {"zero", 0.0f, true, 1.0f, {}, nullptr}), std::invalid_argument);
    // Only layer 0 exists here, as no layer was added. Adding a state to an unknown layer is
    // refused and does not create that layer.
    EXPECT_THROW(c.AddState(3, {"far", 1.0f, true, 1.0f, {}, nullptr}), std::invalid_argument);
    AnimatorState unordered{"shuffled", 1.0f, true, 1.0f, {}, nullptr};
    // The keys go from 0.5 back to 0.2, and tracks must list their keys in order of time.
    unordered.tracks.push_back({"", TransformTrack::Property::LocalScale, {{0.5f, {}}, {0.2f, {}}}});
    EXPECT_THROW(c.AddState(0, unordered), std::invalid_argument);

    AnimatorController::Register(MakeController());
    ManualClock clock;
    World world(clock);
    // A template names the controller; the animator finds it when it wakes.
    GameObject& dormant = world.CreateDormant("monster");
    // The object stays dormant while its field is filled in, because the name is turned into a
    // controller on waking. Waking it before the write would leave the name unset at that moment.
    dormant.AddComponent<Animator>();
    Animator& animator = *dormant.GetComponent<Animator>();
    FieldWriter writer{&animator, "controller", "turret"};
    Animator::DeclareFields(writer);
    world.Wake(dormant);
    ASSERT_TRUE(animator.controller());
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("idle"));
    // The registry outlives this test, so the entry is taken out again and no later test can find
    // it.
    AnimatorController::Unregister("turret");
    EXPECT_FALSE(AnimatorController::Find("turret"));
}

}  // namespace
}  // namespace engine
