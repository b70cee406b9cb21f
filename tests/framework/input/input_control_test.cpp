/*
 * Drives the static InputControl with synthetic input and checks what it collects and which
 * gesture callbacks fire. Tests queue events on an InputSource, and Frame() then advances a manual
 * clock, lets the source and the world step, and runs InputControl::update. Results are read from
 * the list of fingers collected this frame, from the finger records that outlive it, and from
 * recogniser callbacks. Because InputControl's state is static and shared between tests, the
 * fixture clears it before and after each one.
 */
#include "framework/input/InputControl.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSource.hpp"
#include "framework/input/InputControlHelper.hpp"
#include "framework/input/InputIgnoreObject.hpp"
#include "framework/input/gesture/PinchGestureRecognizer.hpp"
#include "framework/input/gesture/SwipeGestureRecognizer.hpp"
#include "framework/input/gesture/TapGestureRecognizer.hpp"

namespace GameLib::GameInput {
namespace {

using engine::InputEvent;
using engine::TouchPhase;
using engine::Vector2;
using Gesture::GestureEnum;
using Gesture::GestureRecognizer;
using Gesture::PinchGestureRecognizer;
using Gesture::SwipeGestureRecognizer;
using Gesture::TapGestureRecognizer;

// Seconds added to the clock by each Frame() call. Events in two consecutive frames are therefore
// 0.05 s apart, which is what the deltaTime checks rely on.
constexpr float kFrame = 0.05f;

// Counts every frame a recogniser is handed fingers, whatever their number.
class CountingRecognizer final : public GestureRecognizer {
public:
    // A kind has to be set, since addGesture refuses a recogniser left at its default kind.
    CountingRecognizer() { name = GestureEnum::Tap; }
    bool check(const Gesture::FingerList& fingers) override {
        seen.push_back(fingers.size());
        return false;
    }
    // One entry per check() call: the length tells how many frames reached the recogniser, the
    // values how many fingers each one carried.
    std::vector<std::size_t> seen;
};

// Owns the clock, the world and the input source of a test, and ties the static InputControl to
// them for as long as the test runs.
class InputControlTest : public ::testing::Test {
protected:
    // The order matters: reset() inside Clean() switches enable off and init() does not restore
    // it, so the flag has to be set last.
    void SetUp() override {
        engine::Input::SetSource(&source);
        Clean();
        InputControl::enable = true;
    }
    // Runs while the members still exist, so the reset can destroy an input control object that
    // lives in the world. The source pointer is withdrawn here because the source dies with the
    // fixture.
    void TearDown() override {
        Clean();
        engine::Input::SetSource(nullptr);
    }
    // reset() comes before init() so that init() runs with isSelfUpdate already false. The pointer
    // query is replaced too, as the one a test installed may hold a pointer to an object of that
    // test's world.
    static void Clean() {
        InputControl::reset();
        InputControl::init();
        InputControl::setScreenPointerQuery({});
    }
    // One rendered frame: queued input takes effect, the world steps, then the framework's
    // per-frame input update runs.
    void Frame(bool runUpdate = true) {
        // The clock moves first, so the source and the world both work with the time of the new
        // frame.
        clock.Advance(kFrame);
        source.BeginFrame(clock.Seconds());
        // The world steps before update, so components that start in this frame have done so, and
        // a press is stamped with this frame's world time. Passing runUpdate as false leaves the
        // update to a component inside the world.
        world.Frame(kFrame);
        if (runUpdate)
            InputControl::update(world.time().deltaTime());
    }
    // Pointers over a screen element: the listed ids; the element under each is `under`.
    void BlockPointers(std::set<int> ids, engine::GameObject* under) {
        // The ids are captured by value because the query is called in later frames, after this
        // function's arguments are gone. A null `under` stands for a pointer over an element that
        // cannot be named. The mouse is asked about as id -1.
        InputControl::setScreenPointerQuery(
            {[ids](int id) { return ids.count(id) > 0; }, [under](int) { return under; }});
    }
    // Registers a pinch recogniser that writes its deltas to pinchDeltas. Callers may ignore the
    // result, because the registration list keeps its own reference.
    std::shared_ptr<PinchGestureRecognizer> Pinch() {
        auto pinch = std::make_shared<PinchGestureRecognizer>();
        pinch->PinchUpdateAction = [this](PinchGestureRecognizer& g) { pinchDeltas.push_back(g.delta()); };
        InputControl::addGesture(pinch);
        return pinch;
    }
    // Ids are returned in list order, so comparing them also checks the order in which fingers
    // were collected.
    static std::vector<int> CollectedIds() {
        std::vector<int> ids;
        for (const Finger* f : InputControl::fingersList())
            ids.push_back(f->fingerId);
        return ids;
    }

    // Declared before the world, which is constructed from it and must be destroyed first.
    engine::ManualClock clock;
    engine::World world{clock};
    engine::InputSource source;
    // Filled by the callback set in Pinch(), one entry per pinch update, and emptied only where a
    // test does so itself.
    std::vector<float> pinchDeltas;
};

// The recogniser is registered before the flag is cleared, so the empty result comes from update
// being off. fingers() is checked as well as the list: no record is even created.
TEST_F(InputControlTest, WhileDisabledUpdateCollectsNothingAndRunsNoRecogniser) {
    Pinch();
    InputControl::enable = false;
    source.Push(InputEvent::TouchDown(0, {100, 100}));
    source.Push(InputEvent::TouchDown(1, {200, 100}));
    Frame();
    source.Push(InputEvent::TouchMove(0, {90, 100}));
    source.Push(InputEvent::TouchMove(1, {210, 100}));
    Frame();
    EXPECT_TRUE(InputControl::fingersList().empty());
    EXPECT_TRUE(InputControl::fingers().empty());
    EXPECT_TRUE(pinchDeltas.empty());
}

// Follows one touch through Began, Moved, Stationary and Ended, and then one frame further, to
// separate the per-frame list from the lasting record.
TEST_F(InputControlTest, ATouchKeepsOneRecordThroughItsPhases) {
    source.Push(InputEvent::TouchDown(7, {100, 50}));
    Frame();
    ASSERT_EQ(InputControl::fingersList().size(), 1u);
    // Kept as a raw pointer across all the frames below, which works because the record of an id
    // is reused and not replaced.
    Finger* record = InputControl::fingersList()[0];
    EXPECT_EQ(record->fingerId, 7);
    EXPECT_EQ(record->phase, TouchPhase::Began);
    EXPECT_EQ(record->startPosition, Vector2(100, 50));
    EXPECT_FLOAT_EQ(record->startTime, world.time().time());
    EXPECT_EQ(record->tapCount, 1);
    // Saved so that the check after the move can show that only a press sets startTime.
    const float pressedAt = record->startTime;

    source.Push(InputEvent::TouchMove(7, {110, 54}));
    Frame();
    ASSERT_EQ(InputControl::fingersList().size(), 1u);
    EXPECT_EQ(InputControl::fingersList()[0], record) << "the same record, reused";
    EXPECT_EQ(record->phase, TouchPhase::Moved);
    EXPECT_EQ(record->position, Vector2(110, 54));
    // The change since the last sample: 110 - 100 and 54 - 50.
    EXPECT_EQ(record->deltaPosition, Vector2(10, 4));
    EXPECT_NEAR(record->deltaTime, kFrame, 1e-5);
    EXPECT_EQ(record->startPosition, Vector2(100, 50));
    EXPECT_FLOAT_EQ(record->startTime, pressedAt);

    // No event is queued here; the touch is simply still down.
    Frame();
    EXPECT_EQ(record->phase, TouchPhase::Stationary) << "a held finger is still collected";
    source.Push(InputEvent::TouchUp(7, {110, 54}));
    Frame();
    EXPECT_EQ(record->phase, TouchPhase::Ended);
    Frame();
    EXPECT_TRUE(InputControl::fingersList().empty()) << "the list is rebuilt every frame";
    EXPECT_EQ(InputControl::fingers().size(), 1u) << "records outlive their touches";
}

// The record of id 0 survives its first touch with startPosition (10, 10). The extra idle frame
// lets that touch leave the list, after which the new press must overwrite the old start position
// and time.
TEST_F(InputControlTest, ANewPressRestartsTheRecordOfItsId) {
    source.Push(InputEvent::TouchDown(0, {10, 10}));
    Frame();
    source.Push(InputEvent::TouchUp(0, {10, 10}));
    Frame();
    Frame();
    source.Push(InputEvent::TouchDown(0, {300, 200}));
    Frame();
    const Finger& f = *InputControl::fingersList().at(0);
    EXPECT_EQ(f.phase, TouchPhase::Began);
    EXPECT_EQ(f.startPosition, Vector2(300, 200));
    EXPECT_FLOAT_EQ(f.startTime, world.time().time());
}

// The pointer query decides per frame, not once per touch. Both fingers go down in the first frame
// and stay down, while only the query changes between the frames that follow.
TEST_F(InputControlTest, TouchesOverAScreenElementAreDroppedUnlessItLetsThemThrough) {
    engine::GameObject& button = world.CreateGameObject("button");
    engine::GameObject& passThrough = world.CreateGameObject("map");
    passThrough.AddComponent<InputIgnoreObject>();
    Frame();  // the pass-through marker registers when it starts
    ASSERT_EQ(InputControl::ignoreList().size(), 1u);

    source.Push(InputEvent::TouchDown(0, {10, 10}));
    source.Push(InputEvent::TouchDown(1, {20, 20}));
    BlockPointers({1}, &button);
    Frame();
    EXPECT_EQ(CollectedIds(), (std::vector<int>{0})) << "finger 1 is over a blocking button";

    // Finger 1 was dropped while over the button, yet it is collected now without a new press.
    BlockPointers({0, 1}, &passThrough);
    Frame();
    EXPECT_EQ(CollectedIds(), (std::vector<int>{0, 1})) << "both over a pass-through element";

    // Being over an element blocks a finger unless that element is found in the ignore list, and a
    // null element cannot be found there.
    BlockPointers({0}, nullptr);
    Frame();
    EXPECT_EQ(CollectedIds(), (std::vector<int>{1})) << "over an element the module cannot name";

    // The first function reports every pointer as covered and the second is absent, so no element
    // can be looked up and both fingers are dropped.
    InputControl::setScreenPointerQuery({[](int) { return true; }, nullptr});
    Frame();
    EXPECT_TRUE(CollectedIds().empty()) << "without a screen input module nothing passes";
}

// Adding the same object twice leaves one entry. The entry of the destroyed object is gone by the
// time the next one has been added, so the list does not grow with dead objects.
TEST_F(InputControlTest, PassThroughListHoldsEachObjectOnceAndForgetsDestroyedOnes) {
    engine::GameObject& a = world.CreateGameObject("a");
    InputControl::addIgnoreObject(a);
    InputControl::addIgnoreObject(a);
    EXPECT_EQ(InputControl::ignoreList().size(), 1u);
    world.DestroyImmediate(a);
    engine::GameObject& b = world.CreateGameObject("b");
    InputControl::addIgnoreObject(b);
    ASSERT_EQ(InputControl::ignoreList().size(), 1u);
    EXPECT_EQ(InputControl::ignoreList()[0].Get(), &b);
}

// A pressed mouse on its own would give finger 0, so a list of just id 3 shows that the mouse is
// left out as soon as there is a touch.
TEST_F(InputControlTest, TouchesTakePrecedenceOverTheMouse) {
    source.Push(InputEvent::MouseDown({50, 50}));
    source.Push(InputEvent::TouchDown(3, {10, 10}));
    Frame();
    EXPECT_EQ(CollectedIds(), (std::vector<int>{3}));
}

// Walks the mouse through press, hold, move and release. Unlike a held touch, a held button that
// does not move yields no finger, so the list is empty in between while the record stays.
TEST_F(InputControlTest, TheLeftButtonIsFingerZeroFromPressToRelease) {
    source.Push(InputEvent::MouseDown({40, 30}));
    Frame();
    ASSERT_EQ(InputControl::fingersList().size(), 1u);
    // Refers to the record and not to the list entry, so it can be read again after the list was
    // empty for a frame.
    const Finger& f = *InputControl::fingersList()[0];
    EXPECT_EQ(f.fingerId, 0);
    EXPECT_EQ(f.phase, TouchPhase::Began);
    EXPECT_EQ(f.position, Vector2(40, 30));
    EXPECT_EQ(f.startPosition, Vector2(40, 30));
    EXPECT_FLOAT_EQ(f.startTime, world.time().time());
    EXPECT_EQ(f.tapCount, 1);

    Frame();
    EXPECT_TRUE(InputControl::fingersList().empty()) << "a held, unmoved button gives no finger";

    source.Push(InputEvent::MouseMove({50, 30}));
    Frame();
    ASSERT_EQ(InputControl::fingersList().size(), 1u);
    EXPECT_EQ(f.phase, TouchPhase::Moved);
    EXPECT_EQ(f.deltaPosition, Vector2(10, 0));
    EXPECT_FLOAT_EQ(f.lastTime, world.time().time());

    // The release happens at a new place, and the finger takes the release position. Its deltaTime
    // runs from the move one frame earlier, hence 0.05 s.
    source.Push(InputEvent::MouseUp({52, 31}));
    Frame();
    ASSERT_EQ(InputControl::fingersList().size(), 1u);
    EXPECT_EQ(f.phase, TouchPhase::Ended);
    EXPECT_EQ(f.position, Vector2(52, 31));
    EXPECT_NEAR(f.deltaTime, kFrame, 1e-5);

    source.Push(InputEvent::MouseMove({80, 80}));
    Frame();
    EXPECT_TRUE(InputControl::fingersList().empty()) << "moving without the button gives nothing";
}

// The distance must be greater than 1: (1, 0) and (0, -1) have length 1 and give nothing, (1, 1)
// has length 1.41 and does. Distances do not add up over frames. After the first two cases the
// mouse is (1, -1) away from the press, also 1.41, yet the second one still gives no finger.
TEST_F(InputControlTest, AHeldMouseMovesAFingerOnlyBeyondOnePixel) {
    struct Case {
        Vector2 move;
        bool collected;
    };
    const Case cases[] = {{{1, 0}, false}, {{0, -1}, false}, {{1, 1}, true}, {{2, 0}, true}};
    Vector2 at{100, 100};
    source.Push(InputEvent::MouseDown(at));
    Frame();
    for (const Case& c : cases) {
        // Moves are relative to the previous case, so the order of the cases is part of the test.
        at += c.move;
        source.Push(InputEvent::MouseMove(at));
        Frame();
        EXPECT_EQ(InputControl::fingersList().size(), c.collected ? 1u : 0u)
            << "move (" << c.move.x << ", " << c.move.y << ")";
        EXPECT_EQ(InputControl::fingers().at(0).position, at) << "the sample is taken either way";
    }
}

// A scroll is turned into two fingers at x = 5 * scroll and x = -5 * scroll: 2 gives 10 and -10,
// and -1 gives -5 and 5. They are in phase Moved from the start, without a Began, but still carry
// a start time and a tap count.
TEST_F(InputControlTest, TheWheelIsTwoFingersOnTheXAxis) {
    source.Push(InputEvent::Wheel({0, 2}));
    Frame();
    ASSERT_EQ(CollectedIds(), (std::vector<int>{0, 1}));
    const Finger& f0 = *InputControl::fingersList()[0];
    const Finger& f1 = *InputControl::fingersList()[1];
    EXPECT_EQ(f0.phase, TouchPhase::Moved);
    EXPECT_EQ(f1.phase, TouchPhase::Moved);
    EXPECT_EQ(f0.position, Vector2(10, 0));
    EXPECT_EQ(f0.deltaPosition, Vector2(10, 0));
    EXPECT_EQ(f1.position, Vector2(-10, 0));
    EXPECT_EQ(f1.deltaPosition, Vector2(-10, 0));
    EXPECT_EQ(f0.tapCount, 1);
    EXPECT_FLOAT_EQ(f0.startTime, world.time().time());

    Frame();
    source.Push(InputEvent::Wheel({0, -1}));
    Frame();
    EXPECT_EQ(f0.position, Vector2(-5, 0));
    EXPECT_EQ(f0.deltaPosition, Vector2(5, 0)) << "the first finger's delta is the scroll's size";
    EXPECT_EQ(f1.position, Vector2(5, 0));
    // Two idle frames and the scrolling one follow, so the expected deltaTime is 3 * 0.05 = 0.15 s
    // and not the length of one frame.
    const float previousScroll = world.time().time();
    Frame();
    Frame();
    source.Push(InputEvent::Wheel({0, 1}));
    Frame();
    EXPECT_NEAR(f0.deltaTime, world.time().time() - previousScroll, 1e-5) << "since the previous scroll";
}

// The two wheel fingers lie 10 * scroll apart, which becomes the signed pinch delta. Small scrolls
// are swallowed whichever way they go: 0.4 would give 4 and fires nothing, while 0.5 gives 5 and
// does.
TEST_F(InputControlTest, AWheelScrollPinchesByTenTimesTheScroll) {
    struct Case {
        float scroll;
        std::vector<float> deltas;
    };
    const Case cases[] = {{1.0f, {10.0f}}, {-1.0f, {-10.0f}}, {0.4f, {}}, {-0.4f, {}}, {0.5f, {5.0f}}};
    Pinch();
    for (const Case& c : cases) {
        // All cases share one recogniser and one result vector, so each has to start from an empty
        // one.
        pinchDeltas.clear();
        source.Push(InputEvent::Wheel({0, c.scroll}));
        Frame();
        EXPECT_EQ(pinchDeltas, c.deltas) << "scroll " << c.scroll;
    }
}

TEST_F(InputControlTest, AMouseOverABlockingElementGivesNoFingerNotEvenTheWheel) {
    engine::GameObject& panel = world.CreateGameObject("panel");
    // The mouse is looked up as pointer -1 here, although the finger it produces has id 0.
    // Blocking id 0 would not test the mouse.
    BlockPointers({-1}, &panel);
    Pinch();
    source.Push(InputEvent::MouseDown({10, 10}));
    source.Push(InputEvent::Wheel({0, 1}));
    Frame();
    EXPECT_TRUE(InputControl::fingersList().empty());
    EXPECT_TRUE(pinchDeltas.empty());
}

// With the mouse marked as absent, a queued button press must not turn into a finger.
TEST_F(InputControlTest, WithoutAMouseOrTouchesNothingIsCollected) {
    source.SetMousePresent(false);
    source.Push(InputEvent::MouseDown({10, 10}));
    Frame();
    EXPECT_TRUE(InputControl::fingersList().empty());
}

// Recognisers are not filtered by finger count before they are called; each one checks the count
// itself. The counter proves this: it received three fingers in both frames, while tap, swipe and
// pinch stayed silent.
TEST_F(InputControlTest, ThreeFingersFireNoRecogniserSinceEachNeedsAnExactCount) {
    int calls = 0;
    auto pinch = Pinch();
    auto tap = std::make_shared<TapGestureRecognizer>();
    tap->TapDownAction = [&](TapGestureRecognizer&) { ++calls; };
    auto swipe = std::make_shared<SwipeGestureRecognizer>();
    swipe->SwipeStartAction = [&](SwipeGestureRecognizer&) { ++calls; };
    auto counter = std::make_shared<CountingRecognizer>();
    InputControl::addGesture(tap);
    InputControl::addGesture(swipe);
    InputControl::addGesture(counter);
    source.Push(InputEvent::TouchDown(0, {100, 100}));
    source.Push(InputEvent::TouchDown(1, {200, 100}));
    source.Push(InputEvent::TouchDown(2, {300, 100}));
    Frame();
    source.Push(InputEvent::TouchMove(0, {90, 100}));
    source.Push(InputEvent::TouchMove(1, {210, 100}));
    Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(pinchDeltas.empty());
    EXPECT_EQ(counter->seen, (std::vector<std::size_t>{3, 3})) << "every recogniser sees the list";
}

// Blocking happens before recognition. Two touches go down, finger 4 is dropped, and the tap
// recogniser gets a list of one, which meets its one-finger condition at (60, 70).
TEST_F(InputControlTest, WithOneOfTwoTouchesBlockedTheOneFingerRecognisersSeeTheOther) {
    engine::GameObject& button = world.CreateGameObject("button");
    BlockPointers({4}, &button);
    std::vector<Vector2> downs;
    auto tap = std::make_shared<TapGestureRecognizer>();
    tap->TapDownAction = [&](TapGestureRecognizer& g) { downs.push_back(g.startPoint); };
    InputControl::addGesture(tap);
    source.Push(InputEvent::TouchDown(4, {10, 10}));
    source.Push(InputEvent::TouchDown(5, {60, 70}));
    Frame();
    EXPECT_EQ(downs, (std::vector<Vector2>{{60, 70}}));
}

// addGesture reports through its result whether the recogniser was added. Duplicates are judged by
// object and not by kind, and a null pointer is refused without throwing.
TEST_F(InputControlTest, RegistrationRefusesNoneKindsAndDuplicates) {
    auto pinch = std::make_shared<PinchGestureRecognizer>();
    EXPECT_TRUE(InputControl::addGesture(pinch));
    EXPECT_FALSE(InputControl::addGesture(pinch));
    EXPECT_FALSE(InputControl::addGesture(std::make_shared<GestureRecognizer>()));
    EXPECT_FALSE(InputControl::addGesture(nullptr));
    EXPECT_TRUE(InputControl::addGesture(std::make_shared<PinchGestureRecognizer>()))
        << "another object of the same kind is welcome";
    EXPECT_EQ(InputControl::checkGestureList().size(), 2u);
    EXPECT_EQ(InputControl::checkGestureList()[0], pinch) << "registration order is kept";

    InputControl::removeGesture(pinch);
    EXPECT_EQ(InputControl::checkGestureList().size(), 1u);
    // Removing a recogniser that is no longer registered changes nothing.
    InputControl::removeGesture(pinch);
    EXPECT_EQ(InputControl::checkGestureList().size(), 1u);
}

// The result tells whether a record had to be created; the out parameter is set in both cases. A
// record made this way has a tapCount of 0, whereas a press sets it to 1.
TEST_F(InputControlTest, GetFingerByIdMakesARecordOnceAndKeepsIt) {
    Finger* first = nullptr;
    EXPECT_TRUE(InputControl::getFingerById(9, first));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fingerId, 9);
    EXPECT_EQ(first->tapCount, 0);
    EXPECT_EQ(first->startPosition, Vector2(0, 0));
    Finger* again = nullptr;
    EXPECT_FALSE(InputControl::getFingerById(9, again));
    EXPECT_EQ(again, first);
}

// A frame with a touch runs first so that there is a record to drop as well as a registration.
TEST_F(InputControlTest, InitDropsEarlierRegistrationsAndFingerRecords) {
    Pinch();
    source.Push(InputEvent::TouchDown(0, {1, 1}));
    Frame();
    ASSERT_FALSE(InputControl::fingers().empty());
    InputControl::init();
    EXPECT_TRUE(InputControl::checkGestureList().empty());
    EXPECT_TRUE(InputControl::fingers().empty());
    EXPECT_TRUE(InputControl::fingersList().empty());
    EXPECT_TRUE(InputControl::enable) << "init leaves the flag alone";
}

// isSelfUpdate has to be set before init(), which then creates an object carrying
// InputControlHelper. From there on the world's own step drives the update, and a second init()
// keeps the existing object.
TEST_F(InputControlTest, SelfUpdateRunsFromTheInputControlObjectWhileItExists) {
    InputControl::isSelfUpdate = true;
    InputControl::init();
    engine::GameObject* object = InputControl::inputObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "inputControl");
    EXPECT_NE(object->GetComponent<InputControlHelper>(), nullptr);
    InputControl::init();
    EXPECT_EQ(InputControl::inputObject(), object) << "made once";

    source.Push(InputEvent::TouchDown(0, {5, 5}));
    // The fixture's own update call is skipped, so a collected finger can only come from the
    // helper.
    Frame(false);
    EXPECT_EQ(CollectedIds(), (std::vector<int>{0})) << "the helper ran the update";

    world.DestroyImmediate(*object);
    EXPECT_EQ(InputControl::inputObject(), nullptr);
    source.Push(InputEvent::TouchDown(1, {6, 6}));
    // This time update is called directly and returns without touching the list. The old entry 0
    // is still there, and finger 1 was not added.
    Frame();
    EXPECT_EQ(CollectedIds(), (std::vector<int>{0})) << "without its object update does nothing";
}

TEST_F(InputControlTest, ResetClearsBothFlagsAndDestroysTheInputControlObject) {
    InputControl::isSelfUpdate = true;
    InputControl::init();
    // A Ref turns false once its object is destroyed, so it can be tested after the object is
    // gone, where a plain pointer could not.
    const engine::Ref<engine::GameObject> object = InputControl::inputObject();
    InputControl::reset();
    EXPECT_FALSE(InputControl::enable);
    EXPECT_FALSE(InputControl::isSelfUpdate);
    EXPECT_EQ(InputControl::inputObject(), nullptr);
    // InputControl has forgotten the object as soon as reset() returns; the object itself is
    // checked after the world has flushed its pending destructions.
    world.FlushDestroyed();
    EXPECT_FALSE(object);
}

// The first recogniser's callback removes a later one, adds a new one and removes itself, all
// while update is walking the list. The walk must skip what was removed, leave what was added for
// the next frame, and keep the running recogniser alive until its callback returns.
TEST_F(InputControlTest, CallbacksMayChangeTheRegistrationsDuringAWalk) {
    std::vector<std::string> calls;
    auto second = std::make_shared<TapGestureRecognizer>();
    second->TapDownAction = [&](TapGestureRecognizer&) { calls.push_back("second"); };
    auto added = std::make_shared<TapGestureRecognizer>();
    added->TapDownAction = [&](TapGestureRecognizer&) { calls.push_back("added"); };
    auto first = std::make_shared<TapGestureRecognizer>();
    first->TapDownAction = [&](TapGestureRecognizer& self) {
        calls.push_back("first");
        InputControl::removeGesture(second);
        InputControl::addGesture(added);
        // Makes sure that the front entry really is the running recogniser, so the next call does
        // remove itself.
        ASSERT_EQ(InputControl::checkGestureList().front().get(), &self);
        InputControl::removeGesture(InputControl::checkGestureList().front());  // itself
    };
    InputControl::addGesture(first);
    InputControl::addGesture(second);
    first.reset();  // the list holds the only reference while the callback removes it
    source.Push(InputEvent::TouchDown(0, {1, 1}));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << "removed before its turn: not run";
    // The touch is released and pressed again to trigger TapDownAction a second time. By then only
    // the added recogniser is registered.
    source.Push(InputEvent::TouchUp(0, {1, 1}));
    Frame();
    source.Push(InputEvent::TouchDown(0, {1, 1}));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"})) << "added: runs from the next frame";
}

// Calling init() during a walk throws std::logic_error, which leaves through update and reaches
// the caller of Frame(). The exception must also end the walk's state, otherwise the init()
// afterwards would be refused as well.
TEST_F(InputControlTest, InitFromACallbackIsRefusedAndAThrowingCallbackEndsTheWalk) {
    auto tap = std::make_shared<TapGestureRecognizer>();
    tap->TapDownAction = [](TapGestureRecognizer&) { InputControl::init(); };
    InputControl::addGesture(tap);
    source.Push(InputEvent::TouchDown(0, {1, 1}));
    EXPECT_THROW(Frame(), std::logic_error);
    EXPECT_EQ(InputControl::checkGestureList().size(), 1u) << "nothing was cleared";
    EXPECT_NO_THROW(InputControl::init()) << "outside the walk it works";
    EXPECT_TRUE(InputControl::checkGestureList().empty());
}

}  // namespace
}  // namespace GameLib::GameInput
