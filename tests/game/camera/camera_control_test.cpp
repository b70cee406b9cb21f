/*
 * Places cameras with a CameraControl in a world and checks which ground they see, how drags and
 * pinches are kept within limits, and which events are announced. getCameraProXZRect works out the
 * seen ground, ClampCameraPos shifts the camera to keep that rectangle inside the move limits, and
 * the gesture handlers change the place or the view and then send an event. Event results collect
 * in variables of this file and gestures in InputControl's static list, so both are reset for each
 * test. The pinch exists only after a frame has run the controller's Start.
 */
#include "game/camera/CameraControl.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderScene.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/input/Finger.hpp"
#include "framework/input/InputControl.hpp"
#include "game/camera/CameraComponents.hpp"
#include "game/camera/CameraToWuXing.hpp"
#include "game/camera/CameraUtil.hpp"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using GameLib::Event::EventCenter;
using GameLib::Event::EventData;
using GameLib::GameInput::Finger;
using GameLib::GameInput::InputControl;
using GameLogic::Map::CameraControl;

constexpr float kTolerance = 0.01f;  // the expected numbers are given to two decimals
constexpr float kBattle16x9Fov = 30.0f;
// About 26.67 degrees: the 16:9 view angle scaled by the ratio of the two aspects, so a wider
// screen gets a lower view.
constexpr float kBattle18x9Fov = 30.0f * (16.0f / 9.0f) / 2.0f;

// The listeners are plain functions without access to the fixture, so what they record lives here
// and SetUp clears it.
int g_cameraScale = 0;
std::vector<Vector3> g_sceneClicks;

void OnCameraScale(std::string_view, const EventData&) {
    ++g_cameraScale;
}
void OnSceneClick(std::string_view, const EventData& data) {
    // Throws std::bad_any_cast if the event carries anything but a Vector3.
    g_sceneClicks.push_back(std::any_cast<Vector3>(data));
}

class CameraControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Empties the gesture list, so a test that expects a single gesture finds only its own.
        InputControl::init();
        g_cameraScale = 0;
        g_sceneClicks.clear();
        EventCenter::addListener(CameraControl::kCameraScaleEvent, OnCameraScale);
        EventCenter::addListener(CameraControl::kGameSceneClickEvent, OnSceneClick);
    }
    void TearDown() override {
        EventCenter::removeListener(CameraControl::kCameraScaleEvent, OnCameraScale);
        EventCenter::removeListener(CameraControl::kGameSceneClickEvent, OnSceneClick);
        InputControl::init();
        // Set after init, so touch collection ends switched off whatever init leaves behind.
        InputControl::enable = false;
    }

    // The main camera with its controller, as the start-up chain adds them.
    CameraControl& MakeCamera(Vector3 position, Vector3 euler, float fieldOfView) {
        engine::GameObject& object = world.CreateGameObject("Main Camera");
        object.tag = "MainCamera";
        object.transform().SetPosition(position);
        object.transform().SetLocalEulerAngles(euler);
        // The camera has to be added before the controller, which takes hold of it as soon as it
        // is made.
        object.AddComponent<engine::Camera>().SetFieldOfView(fieldOfView);
        return object.AddComponent<CameraControl>();
    }
    // The battle preset of the game controller.
    CameraControl& MakeBattleCamera(float fieldOfView) {
        CameraControl& control = MakeCamera({0.0f, 43.0f, -48.0f}, {45.0f, 0.0f, 0.0f}, fieldOfView);
        // Equal limits pin the view at 30 degrees, so a pinch cannot change it.
        control.zoom = {30.0f, 30.0f};
        control.moveHorizontal = {-31.0f, 41.0f};
        control.moveVertical = {-21.0f, 24.0f};
        return control;
    }

    engine::RenderScene scene;  // 1280 x 720: a 16:9 screen
    // Must stand before the world, which is constructed from it.
    engine::ManualClock clock;
    engine::World world{clock};
};

struct RectCase {
    const char* name;
    int screenWidth;
    Vector3 position;
    Vector3 euler;
    float fieldOfView;
    // On the ground plane: x and y are the smallest x and z, width runs along x and height along
    // z.
    Rect expected;
};

TEST_F(CameraControlTest, TheSeenGroundRectangleFollowsTheCamerasPlacementAndView) {
    const RectCase cases[] = {
        {"battle 16:9",
         1280,
         {0.0f, 43.0f, -48.0f},
         {45.0f, 0.0f, 0.0f},
         kBattle16x9Fov,
         {-39.57f, -23.17f, 79.14f, 49.65f}},
        {"battle 16:9 moved right",
         1280,
         {10.0f, 43.0f, -48.0f},
         {45.0f, 0.0f, 0.0f},
         kBattle16x9Fov,
         {-29.57f, -23.17f, 79.14f, 49.65f}},
        {"battle 18:9",
         1440,
         {0.0f, 43.0f, -48.0f},
         {45.0f, 0.0f, 0.0f},
         kBattle18x9Fov,
         {-37.78f, -21.48f, 75.56f, 43.19f}},
        // Looking toward -z, the near point lies behind the far one: the corner is the far side's.
        {"battle turned round",
         1280,
         {0.0f, 43.0f, 48.0f},
         {45.0f, 180.0f, 0.0f},
         kBattle16x9Fov,
         {-39.57f, -26.48f, 79.14f, 49.65f}},
        {"main scene: pitch below half the view",
         1280,
         {0.0f, 30.0f, 110.0f},
         {15.0f, 180.0f, 0.0f},
         60.0f,
         Rect::zero},
        {"pitch just below half the view", 1280, {0.0f, 30.0f, 0.0f}, {29.5f, 0.0f, 0.0f}, 60.0f, Rect::zero},
        {"tilted up", 1280, {0.0f, 30.0f, 0.0f}, {-40.0f, 0.0f, 0.0f}, 30.0f, Rect::zero},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The width changes the aspect and with it the seen width, so it is set before the
        // rectangle is asked for.
        scene.SetScreenSize(c.screenWidth, 720);
        CameraControl& control = MakeCamera(c.position, c.euler, c.fieldOfView);
        Rect r;
        control.getCameraProXZRect(r);
        EXPECT_NEAR(r.x, c.expected.x, kTolerance);
        EXPECT_NEAR(r.y, c.expected.y, kTolerance);
        EXPECT_NEAR(r.width, c.expected.width, kTolerance);
        EXPECT_NEAR(r.height, c.expected.height, kTolerance);
        // Compared exactly, without a tolerance: both components must give the same rectangle for
        // the same camera.
        EXPECT_EQ(control.gameObject().AddComponent<GameLogic::Map::CameraUtil>().groundRect(), r);
    }
}

struct ClampCase {
    const char* name;
    int screenWidth;
    float fieldOfView;
    Vector2 moveHorizontal;
    Vector2 dragged;  // the camera's (x, z) after a drag step
    // Also (x, z), so its y is compared with the position's z below.
    Vector2 expected;
};

// Each bound is the limit less the offset of the seen edge from the camera. On 16:9 the left edge
// lies 39.57 to the left, so the least x is -31 + 39.57 = 8.57, and the greatest is 41 - 39.57 =
// 1.43. These are crossed, and their middle is 5. With limits of -100 and 100 the bounds are
// -60.43 and 60.43, in order, so an x of 12 is left alone.
TEST_F(CameraControlTest, ClampingKeepsTheSeenGroundInsideTheLimitsAndSitsMidwayWhenItCannot) {
    // Battle limits: x -31..41 (72 wide) and z -21..24 (45 deep). On 16:9 the seen ground is
    // wider and deeper than both: x bounds 8.57 > 1.43, z bounds -45.83 > -50.48; the camera
    // sits midway, wherever the drag left it. On 18:9 only x is too narrow; z moves freely
    // between -47.52 and -45.71.
    const ClampCase cases[] = {
        {"16:9 dragged low", 1280, kBattle16x9Fov, {-31.0f, 41.0f}, {-20.0f, -60.0f}, {5.0f, -48.15f}},
        {"16:9 dragged high", 1280, kBattle16x9Fov, {-31.0f, 41.0f}, {30.0f, -30.0f}, {5.0f, -48.15f}},
        {"16:9 between the crossed bounds",
         1280,
         kBattle16x9Fov,
         {-31.0f, 41.0f},
         {4.0f, -47.0f},
         {5.0f, -48.15f}},
        {"18:9 free in depth", 1440, kBattle18x9Fov, {-31.0f, 41.0f}, {0.0f, -46.5f}, {5.0f, -46.5f}},
        {"18:9 too far ahead", 1440, kBattle18x9Fov, {-31.0f, 41.0f}, {0.0f, -40.0f}, {5.0f, -45.71f}},
        {"18:9 too far back", 1440, kBattle18x9Fov, {-31.0f, 41.0f}, {0.0f, -60.0f}, {5.0f, -47.52f}},
        {"wide limits, right edge",
         1280,
         kBattle16x9Fov,
         {-100.0f, 100.0f},
         {70.0f, -48.0f},
         {60.43f, -48.15f}},
        {"wide limits, left edge",
         1280,
         kBattle16x9Fov,
         {-100.0f, 100.0f},
         {-70.0f, -48.0f},
         {-60.43f, -48.15f}},
        {"wide limits, inside", 1280, kBattle16x9Fov, {-100.0f, 100.0f}, {12.0f, -48.0f}, {12.0f, -48.15f}},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        scene.SetScreenSize(c.screenWidth, 720);
        CameraControl& control = MakeBattleCamera(c.fieldOfView);
        control.moveHorizontal = c.moveHorizontal;
        // Stands for the drag: the camera is put where a finger would have left it, and only the
        // clamp is run.
        control.transform().SetPosition({c.dragged.x, 43.0f, c.dragged.y});
        control.ClampCameraPos();
        const Vector3 p = control.transform().position();
        EXPECT_NEAR(p.x, c.expected.x, kTolerance);
        EXPECT_NEAR(p.z, c.expected.y, kTolerance);
        EXPECT_EQ(p.y, 43.0f) << "the height never changes";
        Rect seen;
        control.getCameraProXZRect(seen);
        // Shifting the camera does not change the size of what it sees, so the widths agree
        // although one was measured after the move.
        EXPECT_NEAR(control.xzRect.width, seen.width, 1e-4f) << "the rectangle is kept in xzRect";
    }
    // Covers all the cases above, since the counter is reset only in SetUp.
    EXPECT_EQ(g_cameraScale, 0) << "the drag handler, not the clamp, announces the move";
}

TEST_F(CameraControlTest, RepeatedDragsOfATooWideViewNoLongerJumpBetweenTwoPositions) {
    CameraControl& control = MakeBattleCamera(kBattle16x9Fov);
    std::vector<float> xs;
    // The bounds are crossed here, 8.57 and 1.43. A clamp that tested the low bound first would
    // send 0 to 8.57 and 9 to 1.43, so the camera would jump at every drag; the middle is the same
    // for both.
    for (const float dragged : {0.0f, 9.0f, 0.0f, 9.0f}) {
        control.transform().SetPosition({dragged, 43.0f, -48.0f});
        control.ClampCameraPos();
        xs.push_back(control.transform().position().x);
    }
    for (const float x : xs)
        EXPECT_NEAR(x, xs.front(), 1e-5f);
}

TEST_F(CameraControlTest, ClampToLimitsIsAPlainClampWhileTheBoundsAreInOrder) {
    EXPECT_EQ(CameraControl::ClampToLimits(-5.0f, 0.0f, 10.0f), 0.0f);
    EXPECT_EQ(CameraControl::ClampToLimits(15.0f, 0.0f, 10.0f), 10.0f);
    EXPECT_EQ(CameraControl::ClampToLimits(3.0f, 0.0f, 10.0f), 3.0f);
    // Equal bounds still count as being in order and leave a single possible value.
    EXPECT_EQ(CameraControl::ClampToLimits(3.0f, 4.0f, 4.0f), 4.0f);
    // With crossed bounds the value no longer matters: both sides give (10 + 0) / 2 = 5.
    EXPECT_EQ(CameraControl::ClampToLimits(-100.0f, 10.0f, 0.0f), 5.0f);
    EXPECT_EQ(CameraControl::ClampToLimits(100.0f, 10.0f, 0.0f), 5.0f);
}

// Two fingers on a horizontal line, `gap` pixels further apart than in the previous sample.
struct PinchFingers {
    // Each finger takes half of the change. The earlier places are 100 and 1100, so a gap of 6
    // gives 97 and 1103, 1006 apart instead of 1000. A negative gap brings the fingers together.
    explicit PinchFingers(float gap) {
        for (Finger* f : {&f0, &f1})
            f->phase = engine::TouchPhase::Moved;
        f0.deltaPosition = {-gap / 2.0f, 0.0f};
        f1.deltaPosition = {gap / 2.0f, 0.0f};
        f0.position = Vector2(100.0f, 300.0f) + f0.deltaPosition;
        f1.position = Vector2(1100.0f, 300.0f) + f1.deltaPosition;
    }
    Finger f0{0};
    Finger f1{1};
};

struct PinchCase {
    const char* name;
    float startFov;
    Vector2 zoom;
    float gap;
    float expectedFov;
};

// The expected views amount to 0.05 degrees per pixel: 6 pixels apart take 45 to 44.7. 400 pixels
// would take it to 25, which stops at 30, and -400 would give 65, which stops at 60. Limits given
// the wrong way round, 60 and 30, lead to their middle, 45.
TEST_F(CameraControlTest, APinchZoomsWithinTheZoomLimitsThenClampsAndAnnouncesTheMove) {
    const PinchCase cases[] = {
        {"apart zooms in", 45.0f, {30.0f, 60.0f}, 6.0f, 44.7f},
        {"together zooms out", 45.0f, {30.0f, 60.0f}, -6.0f, 45.3f},
        {"far apart stops at the least view", 45.0f, {30.0f, 60.0f}, 400.0f, 30.0f},
        {"far together stops at the greatest view", 45.0f, {30.0f, 60.0f}, -400.0f, 60.0f},
        {"battle limits hold the view", 30.0f, {30.0f, 30.0f}, 100.0f, 30.0f},
        {"crossed limits sit midway", 40.0f, {60.0f, 30.0f}, 6.0f, 45.0f},
    };
    engine::LogCapture log;
    int announced = 0;
    for (const PinchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Controllers of earlier cases stay in the world, so their pinches are dropped here.
        // Otherwise the count below would exceed 1, and front() would be an old controller's
        // pinch.
        InputControl::init();
        CameraControl& control = MakeBattleCamera(c.startFov);
        control.zoom = c.zoom;
        world.Frame(1.0f / 30.0f);  // Start registers the pinch
        ASSERT_EQ(InputControl::checkGestureList().size(), 1u);
        PinchFingers fingers(c.gap);
        // Hands the fingers straight to the gesture, so no touch input has to be collected.
        InputControl::checkGestureList().front()->update({&fingers.f0, &fingers.f1});
        EXPECT_NEAR(control.camera->fieldOfView(), c.expectedFov, 1e-4f);
        // Each pinch is announced once, even when the limits leave the view as it was.
        EXPECT_EQ(g_cameraScale, ++announced);
        // The seen ground is wider than the x limits in these cases, so the clamp puts the camera
        // at (-31 + 41) / 2 = 5.
        EXPECT_NEAR(control.transform().position().x, 5.0f, 0.05f) << "the camera is clamped after the zoom";
    }
    EXPECT_TRUE(log.Contains("pinch:6"));
    EXPECT_TRUE(log.Contains("pinch:-400"));
}

TEST_F(CameraControlTest, StartingSwitchesTouchCollectionOffAndRegistersOnlyThePinch) {
    // Switched on first, so that the change made by Start can be seen.
    InputControl::enable = true;
    CameraControl& control = MakeBattleCamera(kBattle16x9Fov);
    EXPECT_FALSE(control.isRun);
    EXPECT_EQ(control.camera.Get(), control.gameObject().GetComponent<engine::Camera>())
        << "the camera is taken when the controller is made";
    // Runs Start. Until then the controller is not running and touch collection is untouched.
    world.Frame(1.0f / 30.0f);
    EXPECT_FALSE(InputControl::enable);
    EXPECT_TRUE(control.isRun);
    ASSERT_EQ(InputControl::checkGestureList().size(), 1u);
    EXPECT_EQ(InputControl::checkGestureList().front()->name,
              GameLib::GameInput::Gesture::GestureEnum::Pinch);
    control.stop();
    EXPECT_FALSE(control.isRun);
    control.start();
    EXPECT_TRUE(control.isRun);

    world.DestroyImmediate(control.gameObject());
    EXPECT_TRUE(InputControl::checkGestureList().empty()) << "the pinch goes with its controller";
}

TEST_F(CameraControlTest, ATapCastsOntoTheGroundAndAnnouncesThePoint) {
    CameraControl& control = MakeBattleCamera(kBattle16x9Fov);
    CameraControl::TapGestureRecognizer tap;
    tap.currentPosition = {640.0f, 360.0f};  // the middle of the screen
    // Set as if a swipe were under way, to show that a tap ends it.
    control.isSwipe = true;
    engine::LogCapture log;
    control.tapClick(tap);
    EXPECT_FALSE(control.isSwipe);
    EXPECT_TRUE(log.Contains("tapClick:False"));
    ASSERT_EQ(g_sceneClicks.size(), 1u);
    // Pitched 45 degrees at height 43: the view's centre meets the ground 43 ahead.
    EXPECT_NEAR(g_sceneClicks[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(g_sceneClicks[0].y, 0.0f, 1e-3f);
    // The camera stands at z = -48, and -48 + 43 = -5.
    EXPECT_NEAR(g_sceneClicks[0].z, -5.0f, 1e-3f);
}

TEST_F(CameraControlTest, ASwipeMovesTheCameraAgainstTheFingerAtAFixedHeight) {
    CameraControl& control = MakeBattleCamera(kBattle16x9Fov);
    // With the battle limits the clamp would force x to 5 and hide the effect of the swipe. These
    // limits leave room on both sides.
    control.moveHorizontal = {-200.0f, 200.0f};
    control.moveVertical = {-200.0f, 200.0f};
    CameraControl::SwipeGestureRecognizer swipe;
    swipe.startPosition = {640.0f, 360.0f};
    swipe.currentPosition = {740.0f, 360.0f};
    // An update without a swipeStart before it must leave the camera in place.
    control.swipeUpdate(swipe);
    EXPECT_EQ(control.transform().position().x, 0.0f) << "no swipe has started";

    control.swipeStart(swipe);
    control.swipeUpdate(swipe);
    const Vector3 p = control.transform().position();
    EXPECT_LT(p.x, 0.0f) << "the finger moved right, so the camera moves left";
    EXPECT_EQ(p.y, 43.0f);
    // Only the second update is counted; neither the ignored one nor the start of the swipe sends
    // an event.
    EXPECT_EQ(g_cameraScale, 1);
    control.swipeFinish(swipe);
    EXPECT_FALSE(control.isSwipe);
}

TEST_F(CameraControlTest, TwoClicksOnTheElementSwitchReturnTheCameraToTheOverview) {
    CameraControl& control = MakeCamera({0.0f, 30.0f, 110.0f}, {15.0f, 180.0f, 0.0f}, 60.0f);
    world.Frame(1.0f / 30.0f);  // the camera registers as the main one when enabled
    auto& toggle = world.CreateGameObject("wuxing").AddComponent<GameLogic::Map::CameraToWuXing>();
    engine::Transform& t = control.transform();

    // The first call goes to the close view: another place, a pitch of 20 degrees and a view of
    // 45. The camera ends near y = 21.45 and z = -23.49.
    toggle.toggleView();
    EXPECT_TRUE(toggle.click);
    EXPECT_EQ(control.camera->fieldOfView(), 45.0f);
    // From (0, 30, 0) pushed 25 along the view (yaw 180, pitch 20).
    EXPECT_NEAR(t.position().y, 30.0f - 25.0f * 0.34202f, 1e-3f);
    EXPECT_NEAR(t.position().z, -25.0f * 0.93969f, 1e-3f);

    // The second call has to restore place, angles and view together, as all three were changed by
    // the first.
    toggle.toggleView();
    EXPECT_FALSE(toggle.click);
    EXPECT_EQ(control.camera->fieldOfView(), 60.0f);
    EXPECT_NEAR(Vector3::Distance(t.position(), {0.0f, 30.0f, 110.0f}), 0.0f, 1e-4f);
    EXPECT_NEAR(t.localEulerAngles().x, 15.0f, 1e-3f);
    EXPECT_NEAR(t.localEulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(CameraControlTest, TheHorizontalViewOfA16By9BattleCameraIsAbout51Degrees) {
    CameraControl& control = MakeBattleCamera(kBattle16x9Fov);
    // Twice the arctangent of tan 15 * 16 / 9: 0.268 * 1.778 = 0.476, which is 25.47 degrees to
    // each side.
    EXPECT_NEAR(GameLogic::Map::CameraUtil::ComputeHFOV(*control.camera), 50.94f, kTolerance);
}

TEST_F(CameraControlTest, TemplatesCanNameTheCameraComponentsAndTheirLimits) {
    // The registry is asked by name below, so the components have to be registered first.
    GameLogic::Map::RegisterCameraComponents();
    const engine::ComponentType* type = engine::ComponentRegistry::Find("CameraControl");
    // An assertion rather than an expectation, because the pointer is used right after it.
    ASSERT_NE(type, nullptr);
    for (const char* field : {"moveHorizontal", "moveVertical", "zoom"})
        EXPECT_NE(type->Field(field), nullptr) << field;
    ASSERT_NE(engine::ComponentRegistry::Find("CameraToWuXing"), nullptr);
    EXPECT_NE(engine::ComponentRegistry::Find("CameraToWuXing")->Field("angle"), nullptr);
    EXPECT_NE(engine::ComponentRegistry::Find("CameraUtil"), nullptr);
}

}  // namespace
