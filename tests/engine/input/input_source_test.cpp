/*
 * Drives an input source the way a game loop does: a test pushes events, starts a frame, then
 * reads the state that frame shows. Pushed events sit in a queue until the frame begins, so
 * nothing changes between a push and the next frame. Down and up edges, wheel, text and touch
 * phases belong to a single frame, while held state carries over. When a release would hide a
 * press from the same frame, it waits one frame, and so does what is queued behind it. The last
 * tests cover the static facade over an installed source and the lookup of keys by name.
 */
#include "engine/input/InputSource.hpp"

#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"

namespace engine {
namespace {

class InputSourceTest : public ::testing::Test {
protected:
    // Advances the clock before passing it on, so the first frame starts at 1/30 s. Touch delta
    // times are computed from these values, so the step has to stay constant for the expected 2/30
    // to hold.
    void Frame() { source.BeginFrame(now += 1.0 / 30.0); }

    InputSource source;
    double now = 0.0;
};

TEST_F(InputSourceTest, MouseButtonEdgesLastOneFrameAndHeldLastsUntilRelease) {
    source.Push(InputEvent::MouseDown({10, 20}, 0));
    EXPECT_FALSE(source.GetMouseButton(0)) << "events wait for the next frame";
    Frame();
    EXPECT_TRUE(source.GetMouseButtonDown(0));
    EXPECT_TRUE(source.GetMouseButton(0));
    EXPECT_FALSE(source.GetMouseButtonUp(0));
    EXPECT_EQ(source.mousePosition(), Vector2(10, 20));
    Frame();
    EXPECT_FALSE(source.GetMouseButtonDown(0));
    EXPECT_TRUE(source.GetMouseButton(0));
    source.Push(InputEvent::MouseUp({12, 20}, 0));
    Frame();
    EXPECT_TRUE(source.GetMouseButtonUp(0));
    EXPECT_FALSE(source.GetMouseButton(0));
    Frame();
    EXPECT_FALSE(source.GetMouseButtonUp(0));
    EXPECT_FALSE(source.GetMouseButton(1)) << "other buttons are untouched";
}

// The first frame takes the press and stops at the release, because applying both would leave
// nothing held for that frame to show. The move and the second press stay queued behind it, which
// is why the position is still (5, 5). The second frame takes the remaining three events together.
TEST_F(InputSourceTest, AClickWithinOneFrameIsSeenAsADownFrameThenAnUpFrame) {
    source.Push(InputEvent::MouseDown({5, 5}));
    source.Push(InputEvent::MouseUp({5, 5}));
    source.Push(InputEvent::MouseMove({50, 50}));
    source.Push(InputEvent::MouseDown({50, 50}, 1));
    Frame();
    EXPECT_TRUE(source.GetMouseButtonDown(0));
    EXPECT_FALSE(source.GetMouseButtonUp(0));
    EXPECT_FALSE(source.GetMouseButton(1)) << "events after the waiting release keep their order";
    EXPECT_EQ(source.mousePosition(), Vector2(5, 5));
    Frame();
    EXPECT_TRUE(source.GetMouseButtonUp(0));
    EXPECT_TRUE(source.GetMouseButtonDown(1));
    EXPECT_EQ(source.mousePosition(), Vector2(50, 50));
    EXPECT_EQ(source.queuedCount(), 0u);
}

// A release of a button that is not held gives no up edge and does not block the queue. The second
// press gives no extra edge either, but its position still counts, so the mouse ends at (3, 3).
TEST_F(InputSourceTest, RepeatedPressesAndReleasesOfAFreeButtonChangeNothing) {
    source.Push(InputEvent::MouseUp({1, 1}));
    source.Push(InputEvent::MouseDown({2, 2}));
    source.Push(InputEvent::MouseDown({3, 3}));
    Frame();
    EXPECT_TRUE(source.GetMouseButtonDown(0));
    EXPECT_FALSE(source.GetMouseButtonUp(0));
    EXPECT_EQ(source.mousePosition(), Vector2(3, 3));
    EXPECT_EQ(source.queuedCount(), 0u);
}

TEST_F(InputSourceTest, KeysGoDownHoldAndGoUp) {
    source.Push(InputEvent::KeyDown(Key::Escape));
    source.Push(InputEvent::KeyDown(Key::Escape));  // auto-repeat
    Frame();
    EXPECT_TRUE(source.GetKeyDown(Key::Escape));
    EXPECT_TRUE(source.anyKeyDown());
    Frame();
    EXPECT_FALSE(source.GetKeyDown(Key::Escape));
    EXPECT_TRUE(source.GetKey(Key::Escape));
    source.Push(InputEvent::KeyUp(Key::Escape));
    Frame();
    EXPECT_TRUE(source.GetKeyUp(Key::Escape));
    EXPECT_FALSE(source.anyKey());
    // None and Count may be asked about like other keys, and they read as not held.
    EXPECT_FALSE(source.GetKey(Key::None));
    EXPECT_FALSE(source.GetKey(Key::Count));
}

TEST_F(InputSourceTest, WheelAndTextSumWithinAFrameAndResetAfterIt) {
    source.Push(InputEvent::Wheel({0, 1}));
    source.Push(InputEvent::Wheel({0, 0.5f}));
    source.Push(InputEvent::Text("a"));
    // These two bytes are one UTF-8 character, so the text has to be appended as bytes, in push
    // order.
    source.Push(InputEvent::Text("\xc3\xa9"));
    Frame();
    EXPECT_FLOAT_EQ(source.mouseScrollDelta().y, 1.5f);
    EXPECT_EQ(source.inputString(), "a\xc3\xa9");
    Frame();
    EXPECT_FLOAT_EQ(source.mouseScrollDelta().y, 0.0f);
    EXPECT_EQ(source.inputString(), "");
}

TEST_F(InputSourceTest, TouchesGoThroughTheirPhasesWithDeltas) {
    source.Push(InputEvent::TouchDown(3, {100, 100}));
    Frame();
    ASSERT_EQ(source.touchCount(), 1);
    EXPECT_EQ(source.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(source.GetTouch(0).fingerId, 3);
    Frame();
    EXPECT_EQ(source.GetTouch(0).phase, TouchPhase::Stationary);
    source.Push(InputEvent::TouchMove(3, {110, 100}));
    source.Push(InputEvent::TouchMove(3, {115, 98}));
    Frame();
    // Both moves fall in one frame and are added up: from (100, 100) to (115, 98) is (15, -2). The
    // touch last changed in its first frame and this is the third, so the time is 2/30 s; the
    // stationary frame between them does not restart it.
    Touch t = source.GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(115, 98));
    EXPECT_EQ(t.deltaPosition, Vector2(15, -2));
    EXPECT_NEAR(t.deltaTime, 2.0 / 30.0, 1e-5) << "seconds since the touch last changed";
    source.Push(InputEvent::TouchUp(3, {115, 98}));
    // An ended touch stays listed for this one frame so that its last phase can be read, and is
    // gone in the next.
    Frame();
    EXPECT_EQ(source.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(source.GetTouch(0).deltaPosition, Vector2(0, 0));
    Frame();
    EXPECT_EQ(source.touchCount(), 0);
}

// Each phase needs a frame of its own, so three events take three frames. The second press reuses
// id 0 and has to wait until the ended touch has been shown; otherwise one id would stand for two
// touches in the same frame.
TEST_F(InputSourceTest, ATouchThatBeginsAndEndsInOneFrameIsSeenBeginningThenEnding) {
    source.Push(InputEvent::TouchDown(0, {1, 1}));
    source.Push(InputEvent::TouchUp(0, {1, 1}));
    source.Push(InputEvent::TouchDown(0, {9, 9}));  // the same finger id, reused at once
    Frame();
    ASSERT_EQ(source.touchCount(), 1);
    EXPECT_EQ(source.GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(source.touchCount(), 1);
    EXPECT_EQ(source.GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(source.touchCount(), 1);
    EXPECT_EQ(source.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(source.GetTouch(0).position, Vector2(9, 9));
}

// The index follows the order of the presses and not the finger id, so finger 5 comes before
// finger 2. Valid indices run from 0 to touchCount() - 1; with two touches, 2 and -1 both throw.
TEST_F(InputSourceTest, TouchesKeepTheOrderTheirFingersWentDown) {
    source.Push(InputEvent::TouchDown(5, {1, 1}));
    source.Push(InputEvent::TouchDown(2, {2, 2}));
    Frame();
    ASSERT_EQ(source.touchCount(), 2);
    EXPECT_EQ(source.GetTouch(0).fingerId, 5);
    EXPECT_EQ(source.GetTouch(1).fingerId, 2);
    EXPECT_THROW(source.GetTouch(2), std::out_of_range);
    EXPECT_THROW(source.GetTouch(-1), std::out_of_range);
}

TEST_F(InputSourceTest, ReleaseAllLetsGoOfEverythingHeld) {
    source.Push(InputEvent::MouseDown({1, 1}, 2));
    source.Push(InputEvent::KeyDown(Key::A));
    source.Push(InputEvent::TouchDown(0, {1, 1}));
    // Letting go of everything is itself a queued event, so it obeys the same rule as a single
    // release and waits for the frame after the presses. Buttons and keys then give ordinary up
    // edges, while the touch is Canceled and not Ended.
    source.Push(InputEvent::ReleaseAll());
    Frame();
    EXPECT_TRUE(source.GetMouseButtonDown(2)) << "the release waits for the frame after the press";
    Frame();
    EXPECT_TRUE(source.GetMouseButtonUp(2));
    EXPECT_TRUE(source.GetKeyUp(Key::A));
    ASSERT_EQ(source.touchCount(), 1);
    EXPECT_EQ(source.GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_FALSE(source.anyKey());
    EXPECT_EQ(source.touchCount(), 0);
}

TEST_F(InputSourceTest, ABacklogBeyondTheLimitIsDroppedWithOneWarning) {
    // The capture has to exist before the pushes, since the warning is logged while they run.
    LogCapture log;
    for (std::size_t i = 0; i < InputSource::kMaxQueuedEvents + 10; ++i)
        source.Push(InputEvent::MouseMove({static_cast<float>(i), 0}));
    EXPECT_EQ(source.queuedCount(), InputSource::kMaxQueuedEvents);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    Frame();
    // A full queue refuses new events and keeps the old ones. The x values kept are 0 to the limit
    // minus 1, so the last one applied is the limit minus 1; dropping the oldest instead would end
    // at the limit plus 9. One frame works through the entire backlog.
    EXPECT_EQ(source.mousePosition().x, static_cast<float>(InputSource::kMaxQueuedEvents - 1));
}

TEST(InputFacade, AnswersFromTheInstalledSourceAndFromAnIdleOneWithout) {
    // With no source installed the queries still answer, with nothing held or touched and a mouse
    // reported as present.
    Input::SetSource(nullptr);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::mousePresent());

    InputSource source;
    Input::SetSource(&source);
    source.Push(InputEvent::MouseDown({3, 4}));
    source.Push(InputEvent::KeyDown(Key::Escape));
    source.BeginFrame(0.0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(Input::mousePosition(), Vector2(3, 4));
    // The installed source is a local, so it is taken out before it goes out of scope. Its button
    // 0 is still held at this point, so the false below shows that the answer no longer comes from
    // it.
    Input::SetSource(nullptr);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(KeyNames, EveryKeyRoundTripsThroughItsNameAndTheShortFormsWork) {
    // Value 0 is left out of the round trip. Keys added to the enum are covered without a change
    // here, as long as their values stay below kKeyCount.
    for (int i = 1; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyFromName("ESCAPE"), Key::Escape);
    EXPECT_EQ(KeyFromName("esc"), Key::Escape);
    EXPECT_EQ(KeyFromName("enter"), Key::Return);
    EXPECT_EQ(KeyFromName("left"), Key::LeftArrow);
    EXPECT_EQ(KeyFromName("7"), Key::Alpha7);
    EXPECT_EQ(KeyFromName("q"), Key::Q);
    // An empty, unknown or "none" name gives an empty optional, so a caller has to check the
    // result before using it as a key.
    EXPECT_FALSE(KeyFromName("").has_value());
    EXPECT_FALSE(KeyFromName("none").has_value());
    EXPECT_FALSE(KeyFromName("hyper").has_value());
}

}  // namespace
}  // namespace engine
