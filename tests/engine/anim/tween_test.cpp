/*
 * Runs tweens on transforms and plain values through whole frames and checks when they move,
 * finish, call back and die. Starting a tween returns a handle, while the world's TweenManager
 * keeps the tween and advances it in each frame, so dropping the handle does not stop it. A tween
 * ends by running out, by being killed, by a failing setter or with its owner, and the handle then
 * reports it as inactive. The tests count in frames of 1/30 s, so a duration of 0.1 s is three
 * frames.
 */
#include "engine/anim/Tween.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/TweenManager.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

constexpr float kDelta = 1.0f / 30.0f;

// A component that can own a value tween and be destroyed by itself while its object lives on.
class Holder final : public Behaviour {
public:
    Holder() = default;
    float value = 0.0f;
};

class TweenTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(kDelta);
            world.Frame(kDelta);
        }
    }
    // The manager belongs to a world, so the counts read through it cover this test's tweens
    // alone.
    TweenManager& manager() { return TweenManager::For(world); }

    ManualClock clock;
    World world{clock};
    GameObject& object = world.CreateGameObject("panel");
};

TEST_F(TweenTest, AMoveEndsExactlyOnTargetInTheFrameItsDurationIsUpAndCallsBackOnce) {
    int completions = 0;
    Tween tween = Tween::Move(object.transform(), {3, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
        // The final value has to be in place before the callback runs, so code in OnComplete can
        // rely on the target position.
        EXPECT_EQ(object.transform().position(), Vector3(3, 0, 0));
    });
    Frames(1);
    EXPECT_NEAR(object.transform().position().x, 3.0f / 15.0f, 1e-5f);
    Frames(6);
    EXPECT_NEAR(object.transform().position().x, 3.0f * 7.0f / 15.0f, 1e-5f);
    // 14 of the 15 frames have now run, so a tween that finished a frame early would be caught
    // here.
    Frames(7);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    Frames(1);  // the 15th frame: 0.5 s
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, ATransformTweenStartsFromWhereItsTargetIsWhenTheDelayEnds) {
    object.transform().SetLocalScale({0, 0, 0});
    Tween::Scale(object.transform(), {1, 1, 1}, 0.1f).SetDelay(0.1f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(object.transform().localScale(), Vector3(0, 0, 0)) << "nothing moves during the delay";
    // The scale is changed while the delay still runs. Had the start been read when the tween was
    // created, the steps below would begin at 0 and not at 0.5.
    object.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    Frames(1);  // the delay ends in this frame, with nothing of the frame left over
    Frames(1);
    // One of three frames covers a third of the way from 0.5 to 1, which gives about 0.667.
    EXPECT_NEAR(object.transform().localScale().x, 0.5f + 0.5f / 3.0f, 1e-4f);
    Frames(2);
    EXPECT_EQ(object.transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, ATweenDiesWithItsOwnerAndNeverCallsBack) {
    GameObject& tip = world.CreateGameObject("tip");
    auto& holder = object.AddComponent<Holder>();
    bool called = false;
    Tween move = Tween::MoveLocal(tip.transform(), {0, 100, 0}, 1.0f).OnComplete([&] { called = true; });
    // The setter writes into the holder through a reference, so calling it after the holder is
    // gone would touch a destroyed component. That is why the tween must end with its owner.
    Tween value = Tween::Value(holder, 0.0f, 1.0f, 1.0f, [&](float v) { holder.value = v; }).OnComplete([&] {
        called = true;
    });
    Frames(3);
    EXPECT_TRUE(move.IsActive());
    world.Destroy(tip);
    world.Destroy(holder);
    EXPECT_TRUE(move.IsActive()) << "a destroy takes effect at the end of the frame";
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    // 40 frames are longer than the 1 s duration, so a tween that was still running would have
    // completed and set the flag by now.
    Frames(40);
    EXPECT_FALSE(called);
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, ATweenOwnedByAnotherObjectStopsWhenEitherGoes) {
    GameObject& screen = world.CreateGameObject("screen");
    bool called = false;
    // The tween moves one object but belongs to another. Destroying the screen stops it, although
    // the transform being moved is still alive.
    Tween::Move(object.transform(), {1, 1, 1}, 1.0f).SetOwner(screen).OnComplete([&] { called = true; });
    Frames(2);
    world.Destroy(screen);
    Frames(40);
    EXPECT_FALSE(called);
    EXPECT_NE(object.transform().position(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, ValueTweensHandEachFrameTheEasedValue) {
    std::vector<float> floats;
    Vector3 vector;
    Color color;
    Tween::Value(object, 10.0f, 20.0f, 0.1f, [&](float v) { floats.push_back(v); }).SetEase(Ease::InQuad);
    Tween::Value(object, Vector3(0, 0, 0), Vector3(0, 9, 0), 0.1f, [&](Vector3 v) { vector = v; });
    Tween::Value(object, Color::black, Color::white, 0.1f, [&](Color c) { color = c; }).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(color.r, 1.0f / 3.0f, 1e-5f);
    Frames(2);
    ASSERT_EQ(floats.size(), 3u);
    // InQuad squares the progress: a third of the way gives 1/9 and two thirds give 4/9 of the
    // span of 10, added to the start of 10. The last value is compared exactly, since it must be
    // the target itself.
    EXPECT_NEAR(floats[0], 10.0f + 10.0f / 9.0f, 1e-4f);
    EXPECT_NEAR(floats[1], 10.0f + 40.0f / 9.0f, 1e-4f);
    EXPECT_EQ(floats[2], 20.0f);
    EXPECT_EQ(vector, Vector3(0, 9, 0));
    EXPECT_EQ(color, Color::white);
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesOnRequest) {
    int completions = 0;
    Tween a = Tween::Move(object.transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Frames(3);
    a.Kill();
    const Vector3 stopped = object.transform().position();
    Frames(5);
    EXPECT_EQ(object.transform().position(), stopped);
    EXPECT_EQ(completions, 0);

    Tween b = Tween::Move(object.transform(), {-5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    // Completing by a kill happens inside the call: the target is reached and the callback has run
    // without another frame.
    b.Kill(true);
    EXPECT_EQ(object.transform().position(), Vector3(-5, 0, 0));
    EXPECT_EQ(completions, 1);
    b.Kill(true);
    EXPECT_EQ(completions, 1) << "a dead handle does nothing";

    Tween::Scale(object.transform(), {2, 2, 2}, 1.0f);
    Tween::Value(object, 0.0f, 1.0f, 1.0f, [](float) {});
    EXPECT_EQ(Tween::KillAll(object), 2) << "by owner, and by its transform as the target";
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartOrRunBackAndAnEndlessLoopRunsUntilItsOwnerGoes) {
    std::vector<float> seen;
    int completions = 0;
    Tween::Value(object, 0.0f, 3.0f, 0.1f, [&](float v) { seen.push_back(v); })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    // Two passes of three frames make six values, since the loop count is the total number of
    // passes. The two extra frames show that nothing is set after the end, and the callback comes
    // once for the whole tween, not once per pass.
    Frames(8);
    const std::vector<float> expected = {1, 2, 3, 2, 1, 0};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
    EXPECT_EQ(completions, 1);

    GameObject& spinner = world.CreateGameObject("spinner");
    Tween endless = Tween::Scale(spinner.transform(), {2, 2, 2}, 0.1f).SetLoops(-1);
    // 300 frames are 10 s, or a hundred passes of 0.1 s.
    Frames(300);
    EXPECT_TRUE(endless.IsActive());
    world.Destroy(spinner);
    Frames(1);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, ATimeScaleOfZeroHoldsTweensUnlessTheyIgnoreIt) {
    world.time().SetTimeScale(0.0f);
    GameObject& other = world.CreateGameObject("other");
    Tween held = Tween::Move(object.transform(), {1, 0, 0}, 0.1f);
    Tween free = Tween::Move(other.transform(), {1, 0, 0}, 0.1f).SetIgnoreTimeScale();
    // Five frames are more than the three that either tween needs, so only the time scale can be
    // holding the first one back.
    Frames(5);
    EXPECT_TRUE(held.IsActive());
    EXPECT_EQ(object.transform().position(), Vector3(0, 0, 0));
    EXPECT_FALSE(free.IsActive());
    EXPECT_EQ(other.transform().position(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, FailingCallbacksAreLoggedWithTheOwnerAndTheFrameGoesOn) {
    LogCapture log;
    int calls = 0;
    // The tween would last 30 frames, so a single call shows that the exception ended it and that
    // the setter was not tried again.
    Tween failing = Tween::Value(object, 0.0f, 1.0f, 1.0f, [&](float) {
        ++calls;
        throw std::runtime_error("bad setter");
    });
    Tween::Move(object.transform(), {1, 0, 0}, 0.0f).OnComplete([] {
        throw std::runtime_error("bad callback");
    });
    bool laterRan = false;
    // This is started after both failing tweens, so it shows that an exception in one tween does
    // not keep the others from running.
    Tween::DelayedCall(object, 0.0f, [&] { laterRan = true; });
    Frames(3);
    EXPECT_EQ(calls, 1) << "a failing setter ends its tween";
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(laterRan);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("panel: tween update failed: bad setter"));
    EXPECT_TRUE(log.Contains("panel: tween OnComplete failed: bad callback"));
}

TEST_F(TweenTest, ATweenStartedFromACallbackRunsFromTheNextFrameAndDelayedCallsWait) {
    std::vector<std::string> order;
    Tween::DelayedCall(object, 0.1f, [&] {
        order.push_back("first");
        // Even with a delay of 0 the inner call waits for the next frame. A callback that keeps
        // starting new calls therefore cannot hold up the current frame for ever.
        Tween::DelayedCall(object, 0.0f, [&] { order.push_back("chained"); });
    });
    Frames(2);
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, std::vector<std::string>({"first"}));
    Frames(1);
    EXPECT_EQ(order, std::vector<std::string>({"first", "chained"}));
}

TEST(TweenHandles, OutliveTheirWorldSafely) {
    Tween tween;
    {
        // The clock is declared first so that it is destroyed after the world that uses it. The
        // handle lives outside this block and stays behind when both are gone.
        ManualClock clock;
        World world(clock);
        GameObject& o = world.CreateGameObject("o");
        tween = Tween::Move(o.transform(), {1, 1, 1}, 1.0f);
        EXPECT_TRUE(tween.IsActive());
    }
    EXPECT_FALSE(tween.IsActive());
    // Calls on a handle whose tween is gone do nothing and can still be chained.
    tween.SetDelay(1.0f).Kill(true);
    EXPECT_FALSE(Tween().IsActive());
}

}  // namespace
}  // namespace engine
