/*
 * Hands SDL events built in memory to the SDL-backed source and checks what the frame queries then
 * report. Each helper fills in one kind of event and passes it to HandleEvent, and the result
 * shows once Frame has run. The tests cover the translation step: button numbers, the flipped y
 * axis, key codes, finger ids, wheel direction and loss of focus.
 */
#include "engine/input/SdlInputSource.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Synthetic events name no window, so the source maps them with the size given here.
class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override { source.SetScreenSize(800, 600); }

    // The count goes up after use, so the first frame starts at time 0.
    void Frame() { source.BeginFrame(frame++ / 30.0); }

    void MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        source.HandleEvent(e);
    }
    // The helper shares its name with the Key enum. Key::A still finds the enum, because a name
    // before :: is looked up among types and namespaces, not functions.
    void Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = scancode;
        e.key.repeat = repeat;
        source.HandleEvent(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        source.HandleEvent(e);
    }

    SdlInputSource source;
    int frame = 0;
};

// SDL numbers left, middle and right as 1, 2 and 3, while the source uses 0, 2 and 1. With a
// height of 600, y becomes 599 - y, so row 599 maps to 0.
TEST_F(SdlInputSourceTest, MouseButtonsMapToGameIndicesWithTheOriginAtTheBottomLeft) {
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 0);
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 0);
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 599);
    Frame();
    EXPECT_TRUE(source.GetMouseButtonDown(1));
    EXPECT_TRUE(source.GetMouseButtonDown(2));
    EXPECT_TRUE(source.GetMouseButtonDown(0));
    EXPECT_EQ(source.mousePosition(), Vector2(10, 0)) << "the bottom row of the window is y 0";

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 400;
    motion.motion.y = 0;
    source.HandleEvent(motion);
    Frame();
    EXPECT_EQ(source.mousePosition(), Vector2(400, 599)) << "the top row is height - 1";
}

// SDL can send mouse events for a finger as well as touch events. Those carry SDL_TOUCH_MOUSEID,
// and taking them would count one tap as a touch and a click.
TEST_F(SdlInputSourceTest, MouseEventsMadeUpFromTouchesAreIgnored) {
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_FALSE(source.GetMouseButton(0));
}

TEST_F(SdlInputSourceTest, KeysIgnoreAutoRepeatAndTheBackButtonIsEscape) {
    Key(SDL_KEYDOWN, SDLK_a);
    // The key code is unknown here, so the scancode alone identifies the back button.
    Key(SDL_KEYDOWN, SDLK_UNKNOWN, 0, SDL_SCANCODE_AC_BACK);
    Key(SDL_KEYDOWN, SDLK_F5);
    Frame();
    EXPECT_TRUE(source.GetKeyDown(Key::A));
    EXPECT_TRUE(source.GetKeyDown(Key::Escape));
    EXPECT_TRUE(source.GetKeyDown(Key::F5));
    Key(SDL_KEYUP, SDLK_a);
    Key(SDL_KEYDOWN, SDLK_a, 1);  // a repeat that arrives late must not press it again
    Frame();
    EXPECT_TRUE(source.GetKeyUp(Key::A));
    Frame();
    EXPECT_FALSE(source.GetKey(Key::A));
}

TEST_F(SdlInputSourceTest, FingersGetSmallIdsThatAreReusedAfterTheyLift) {
    Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f);
    Frame();
    ASSERT_EQ(source.touchCount(), 2);
    EXPECT_EQ(source.GetTouch(0).fingerId, 0);
    // x is 0.5 * 800 = 400 and y is (1 - 0.25) * 600 = 450. Fingers scale by the full height,
    // unlike the mouse, which uses height - 1.
    EXPECT_EQ(source.GetTouch(0).position, Vector2(400, 450));
    EXPECT_EQ(source.GetTouch(1).fingerId, 1);
    EXPECT_EQ(source.GetTouch(1).position, Vector2(0, 0));
    Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f);
    Frame();
    Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
    Frame();
    ASSERT_EQ(source.touchCount(), 2);
    // The older touch has moved up to index 0 and keeps id 1; the new finger takes the freed id 0
    // but is listed after it.
    EXPECT_EQ(source.GetTouch(0).fingerId, 1);
    EXPECT_EQ(source.GetTouch(1).fingerId, 0) << "the lowest free id";
    Finger(SDL_FINGERMOTION, 12345, 0.3f, 0.3f);  // a finger never seen going down
    Frame();
    EXPECT_EQ(source.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(source.GetTouch(1).phase, TouchPhase::Stationary);
}

TEST_F(SdlInputSourceTest, WheelFollowsTheSystemsDirectionSetting) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // Only preciseY is set and the whole-number y stays 0, so the expected -1 has to come from
    // preciseY, negated because the direction is flipped.
    e.wheel.preciseY = 1.0f;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    source.HandleEvent(e);
    Frame();
    EXPECT_FLOAT_EQ(source.mouseScrollDelta().y, -1.0f);
}

TEST_F(SdlInputSourceTest, LosingFocusReleasesWhatIsHeld) {
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
    Key(SDL_KEYDOWN, SDLK_LSHIFT);
    // The presses get a frame of their own first, so the releases caused by losing focus can show
    // in the very next one.
    Frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    source.HandleEvent(e);
    Frame();
    EXPECT_TRUE(source.GetMouseButtonUp(0));
    EXPECT_TRUE(source.GetKeyUp(Key::LeftShift));
}

}  // namespace
}  // namespace engine
