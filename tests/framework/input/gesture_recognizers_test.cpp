#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSource.hpp"
#include "framework/input/InputControl.hpp"
#include "framework/input/gesture/PinchGestureRecognizer.hpp"
#include "framework/input/gesture/RotationGestureRecognizer.hpp"
#include "framework/input/gesture/SwipeGestureRecognizer.hpp"
#include "framework/input/gesture/TapGestureRecognizer.hpp"

namespace GameLib::GameInput::Gesture {
namespace {

using engine::InputEvent;
using engine::Vector2;
using Calls = std::vector<std::string>;

constexpr float kFrame = 0.05f;
constexpr double kPi = 3.14159265358979323846;

// The recognisers fed through the input manager from scripted touches, a frame at a time.
class GestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::SetSource(&source);
        InputControl::reset();
        InputControl::init();
        InputControl::setScreenPointerQuery({});
        InputControl::enable = true;
    }
    void TearDown() override {
        InputControl::reset();
        InputControl::init();
        engine::Input::SetSource(nullptr);
    }
    void Frame(float delta = kFrame) {
        clock.Advance(delta);
        source.BeginFrame(clock.Seconds());
        world.Frame(delta);
        InputControl::update(world.time().deltaTime());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Two fingers go down, then both move in one frame.
    void TwoFingerMove(Vector2 from0, Vector2 from1, Vector2 to0, Vector2 to1) {
        source.Push(InputEvent::TouchDown(0, from0));
        source.Push(InputEvent::TouchDown(1, from1));
        Frame();
        if (to0 != from0)
            source.Push(InputEvent::TouchMove(0, to0));
        if (to1 != from1)
            source.Push(InputEvent::TouchMove(1, to1));
        Frame();
    }
    // Two fingers at `radius` either side of `centre` on the line at `degrees`.
    static void Pair(Vector2 centre, float radius, double degrees, Vector2& f0, Vector2& f1) {
        const double rad = degrees * kPi / 180.0;
        const Vector2 offset(static_cast<float>(radius * std::cos(rad)),
                             static_cast<float>(radius * std::sin(rad)));
        f0 = centre + offset;
        f1 = centre - offset;
    }
    std::shared_ptr<PinchGestureRecognizer> Pinch() {
        auto pinch = std::make_shared<PinchGestureRecognizer>();
        pinch->PinchUpdateAction = [this](PinchGestureRecognizer& g) { pinchDeltas.push_back(g.delta()); };
        InputControl::addGesture(pinch);
        return pinch;
    }
    std::shared_ptr<TapGestureRecognizer> Tap() {
        auto tap = std::make_shared<TapGestureRecognizer>();
        tap->TapDownAction = [this](TapGestureRecognizer&) { calls.push_back("down"); };
        tap->TapUpAction = [this](TapGestureRecognizer&) { calls.push_back("up"); };
        tap->TapClickAction = [this](TapGestureRecognizer&) { calls.push_back("click"); };
        tap->TapLongClickAction = [this](TapGestureRecognizer&) { calls.push_back("long"); };
        InputControl::addGesture(tap);
        return tap;
    }

    engine::ManualClock clock;
    engine::World world{clock};
    engine::InputSource source;
    std::vector<float> pinchDeltas;
    Calls calls;
};

TEST_F(GestureTest, PinchReportsDistanceChangesFromFiveUpWhenTheFingersMoveOppositeWays) {
    struct Case {
        const char* what;
        Vector2 to0, to1;  // from (100, 100) and (200, 100)
        std::vector<float> deltas;
    };
    const Case cases[] = {
        {"apart by 6", {97, 100}, {203, 100}, {6.0f}},
        {"apart by exactly 5", {97.5f, 100}, {202.5f, 100}, {5.0f}},
        {"apart by 4", {98, 100}, {202, 100}, {}},
        {"together by 6", {103, 100}, {197, 100}, {-6.0f}},
        {"both the same way", {106, 100}, {206, 100}, {}},
        {"at right angles", {100, 106}, {206, 100}, {}},
        {"one finger held still", {94, 100}, {200, 100}, {}},
    };
    Pinch();
    for (const Case& c : cases) {
        pinchDeltas.clear();
        TwoFingerMove({100, 100}, {200, 100}, c.to0, c.to1);
        EXPECT_EQ(pinchDeltas, c.deltas) << c.what;
        source.Push(InputEvent::TouchUp(0, c.to0));
        source.Push(InputEvent::TouchUp(1, c.to1));
        Frames(2);
    }
}

TEST_F(GestureTest, PinchRefusesATurningPairOnlyWhenRotationIsNotIgnored) {
    struct Case {
        bool ignoreRotation;
        double turnDegrees;
        bool fires;
    };
    const Case cases[] = {{true, 5.0, true}, {false, 5.0, false}, {false, 0.5, true}};
    auto pinch = Pinch();
    for (const Case& c : cases) {
        pinchDeltas.clear();
        pinch->isIgnoreRotation = c.ignoreRotation;
        Vector2 a0, a1, b0, b1;
        Pair({300, 300}, 100.0f, 0.0, a0, a1);
        Pair({300, 300}, 106.0f, c.turnDegrees, b0, b1);
        TwoFingerMove(a0, a1, b0, b1);
        ASSERT_EQ(pinchDeltas.size(), c.fires ? 1u : 0u)
            << "ignore " << c.ignoreRotation << ", turn " << c.turnDegrees;
        if (c.fires) {
            EXPECT_NEAR(pinchDeltas[0], 12.0f, 1e-3f);
        }
        source.Push(InputEvent::TouchUp(0, b0));
        source.Push(InputEvent::TouchUp(1, b1));
        Frames(2);
    }
}

TEST_F(GestureTest, SignedAngularGapIsTheLinesTurnInDegreesCounterClockwisePositive) {
    const PinchGestureRecognizer pinch;
    const RotationGestureRecognizer rotation;
    Finger f0(0), f1(1);
    f0.position = {0, 10};
    f1.position = {0, -10};
    EXPECT_NEAR(pinch.SignedAngularGap(f0, f1, {10, 0}, {-10, 0}), 90.0f, 1e-3f);
    EXPECT_NEAR(rotation.SignedAngularGap(f0, f1, {-10, 0}, {10, 0}), -90.0f, 1e-3f);
    EXPECT_NEAR(rotation.SignedAngularGap(f0, f1, {0, 20}, {0, 0}), 0.0f, 1e-3f);
}

TEST_F(GestureTest, RotationReportsTurnsFromOneDegreeWithTheirSign) {
    struct Case {
        double turnDegrees;
        bool fires;
    };
    const Case cases[] = {{10.0, true}, {-10.0, true}, {1.5, true}, {0.5, false}};
    auto rotation = std::make_shared<RotationGestureRecognizer>();
    std::vector<float> turns;
    rotation->RotationUpdateAction = [&](RotationGestureRecognizer& g) {
        turns.push_back(g.rotationDelta());
    };
    InputControl::addGesture(rotation);
    Pinch();
    for (const Case& c : cases) {
        turns.clear();
        Vector2 a0, a1, b0, b1;
        Pair({300, 300}, 100.0f, 30.0, a0, a1);
        Pair({300, 300}, 100.0f, 30.0 + c.turnDegrees, b0, b1);
        TwoFingerMove(a0, a1, b0, b1);
        ASSERT_EQ(turns.size(), c.fires ? 1u : 0u) << "turn " << c.turnDegrees;
        if (c.fires) {
            EXPECT_NEAR(turns[0], c.turnDegrees, 1e-2);
        }
        source.Push(InputEvent::TouchUp(0, b0));
        source.Push(InputEvent::TouchUp(1, b1));
        Frames(2);
    }
    EXPECT_TRUE(pinchDeltas.empty()) << "a turn at a fixed distance is no pinch";
}

TEST_F(GestureTest, RotationNeedsFingersMovingOppositeWays) {
    auto rotation = std::make_shared<RotationGestureRecognizer>();
    int fired = 0;
    rotation->RotationUpdateAction = [&](RotationGestureRecognizer&) { ++fired; };
    InputControl::addGesture(rotation);
    // The second finger's move turns the line, but both fingers go up.
    TwoFingerMove({100, 100}, {200, 100}, {100, 110}, {200, 130});
    EXPECT_EQ(fired, 0);
}

TEST_F(GestureTest, TapReportsDownUpAndAClickOrLongClickByDurationAndDistance) {
    struct Case {
        const char* what;
        int heldFrames;
        Vector2 releaseOffset;
        bool cancel;
        Calls calls;
    };
    const Case cases[] = {
        {"0.1 s in place", 2, {0, 0}, false, {"down", "up", "click"}},
        {"0.5 s in place", 10, {0, 0}, false, {"down", "up", "long"}},
        {"released 4 px away", 2, {4, 0}, false, {"down", "up"}},
        {"released 3 px away", 2, {0, 3}, false, {"down", "up", "click"}},
        {"cancelled in place", 2, {0, 0}, true, {"down", "up", "click"}},
    };
    auto tap = Tap();
    for (const Case& c : cases) {
        calls.clear();
        const Vector2 at{120, 80};
        source.Push(InputEvent::TouchDown(0, at));
        Frame();
        EXPECT_TRUE(tap->isDown) << c.what;
        EXPECT_EQ(tap->startPoint, at) << c.what;
        Frames(c.heldFrames - 1);
        source.Push(c.cancel ? InputEvent::TouchCancel(0, at + c.releaseOffset)
                             : InputEvent::TouchUp(0, at + c.releaseOffset));
        Frame();
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_FALSE(tap->isDown) << c.what;
        EXPECT_NEAR(tap->clickTime, c.heldFrames * kFrame, 1e-4) << c.what;
        EXPECT_EQ(tap->currentPosition, at + c.releaseOffset) << c.what;
        Frame();
    }
}

TEST_F(GestureTest, APressLastingExactlyTheClickTimeIsALongClick) {
    auto tap = Tap();
    tap->clickMaxTime = 0.25f;  // a time the frame clock reaches exactly
    source.Push(InputEvent::TouchDown(0, {10, 10}));
    Frame(0.125f);
    Frame(0.125f);
    source.Push(InputEvent::TouchUp(0, {10, 10}));
    Frame(0.125f);
    EXPECT_EQ(tap->clickTime, 0.25f);
    EXPECT_EQ(calls, (Calls{"down", "up", "long"}));
}

TEST_F(GestureTest, AnEndWithoutASeenPressCallsNothing) {
    Tap();
    // Two fingers down: the one-finger recogniser sits out until one lifts.
    source.Push(InputEvent::TouchDown(0, {10, 10}));
    source.Push(InputEvent::TouchDown(1, {50, 50}));
    Frame();
    source.Push(InputEvent::TouchUp(1, {50, 50}));
    Frames(2);
    source.Push(InputEvent::TouchUp(0, {10, 10}));
    Frame();
    EXPECT_TRUE(calls.empty());
}

TEST_F(GestureTest, AMouseClickTapsLikeAFinger) {
    Tap();
    source.Push(InputEvent::MouseDown({300, 200}));
    Frame();
    source.Push(InputEvent::MouseUp({301, 201}));
    Frame();
    EXPECT_EQ(calls, (Calls{"down", "up", "click"}));
}

TEST_F(GestureTest, UnsetCallbacksAreSkipped) {
    auto tap = std::make_shared<TapGestureRecognizer>();
    int clicks = 0;
    tap->TapClickAction = [&](TapGestureRecognizer&) { ++clicks; };
    InputControl::addGesture(tap);
    InputControl::addGesture(std::make_shared<SwipeGestureRecognizer>());
    InputControl::addGesture(std::make_shared<PinchGestureRecognizer>());
    InputControl::addGesture(std::make_shared<RotationGestureRecognizer>());
    source.Push(InputEvent::TouchDown(0, {10, 10}));
    Frame();
    source.Push(InputEvent::TouchMove(0, {11, 10}));
    Frame();
    source.Push(InputEvent::TouchUp(0, {11, 10}));
    Frame();
    source.Push(InputEvent::Wheel({0, 3}));
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GestureTest, SwipeStartsUpdatesWithItsDurationAndFinishes) {
    auto swipe = std::make_shared<SwipeGestureRecognizer>();
    struct Seen {
        std::string what;
        float time;
        bool isMove;
        Vector2 at;
    };
    std::vector<Seen> seen;
    auto record = [&seen](const char* what) {
        return [&seen, what](SwipeGestureRecognizer& g) {
            seen.push_back({what, g.time, g.isMove, g.currentPosition});
        };
    };
    swipe->SwipeStartAction = record("start");
    swipe->SwipeUpdateAction = record("update");
    swipe->SwipeFinishAction = record("finish");
    InputControl::addGesture(swipe);

    source.Push(InputEvent::TouchDown(0, {100, 100}));
    Frame();
    Frame();  // stationary: nothing
    source.Push(InputEvent::TouchMove(0, {130, 100}));
    Frame();
    source.Push(InputEvent::TouchUp(0, {140, 100}));
    Frame();

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].what, "start");
    EXPECT_EQ(seen[0].time, 0.0f);
    EXPECT_EQ(swipe->startPosition, Vector2(100, 100));
    EXPECT_EQ(seen[1].what, "update");
    EXPECT_NEAR(seen[1].time, 2 * kFrame, 1e-4);
    EXPECT_TRUE(seen[1].isMove);
    EXPECT_EQ(seen[1].at, Vector2(130, 100));
    EXPECT_EQ(seen[2].what, "finish");
    EXPECT_NEAR(seen[2].time, 3 * kFrame, 1e-4);
    EXPECT_EQ(seen[2].at, Vector2(140, 100));
    EXPECT_FALSE(swipe->isMove);
}

TEST_F(GestureTest, SwipeUpdatesOnlyFromMoveDistanceOnAndNotAtACancel) {
    auto swipe = std::make_shared<SwipeGestureRecognizer>();
    swipe->moveDistance = 10;
    swipe->SwipeStartAction = [&](SwipeGestureRecognizer&) { calls.push_back("start"); };
    swipe->SwipeUpdateAction = [&](SwipeGestureRecognizer&) { calls.push_back("update"); };
    swipe->SwipeFinishAction = [&](SwipeGestureRecognizer&) { calls.push_back("finish"); };
    InputControl::addGesture(swipe);
    source.Push(InputEvent::TouchDown(0, {100, 100}));
    Frame();
    source.Push(InputEvent::TouchMove(0, {109, 100}));
    Frame();
    EXPECT_EQ(calls, (Calls{"start"})) << "9 px from the start";
    EXPECT_FALSE(swipe->isMove);
    source.Push(InputEvent::TouchMove(0, {106, 108}));
    Frame();
    EXPECT_EQ(calls, (Calls{"start", "update"})) << "10 px from the start";
    EXPECT_TRUE(swipe->isMove);
    source.Push(InputEvent::TouchCancel(0, {106, 108}));
    Frame();
    EXPECT_EQ(calls, (Calls{"start", "update"}));
    EXPECT_TRUE(swipe->isMove) << "a cancel leaves the swipe as it was";
}

}  // namespace
}  // namespace GameLib::GameInput::Gesture
