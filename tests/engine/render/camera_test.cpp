/*
 * Checks how a camera turns world points into screen pixels and back, and which camera counts as
 * the main one. Each test sets a screen of 800 by 600 on the scene, builds cameras through a
 * helper and compares projected points with values worked out by hand. The cameras are never
 * handed the scene, yet they must follow its size, so the scene has to exist and be sized before a
 * projection is read. Screen x grows to the right, y grows upwards from the bottom edge, and z
 * carries the depth in world units.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screen.hpp"

namespace engine {
namespace {

// world_ takes clock_ in its initialiser, so clock_ must stay declared before it.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() { scene_.SetScreenSize(800, 600); }

    // The world owns the object and its camera, so the returned reference lasts only until that
    // object is destroyed. Euler angles are in degrees.
    Camera& MakeCamera(Vector3 position, Vector3 euler, const char* tag = "") {
        GameObject& object = world_.CreateGameObject("camera");
        object.tag = tag;
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }

    RenderScene scene_;
    ManualClock clock_;
    World world_{clock_};
};

TEST_F(CameraTest, APointStraightAheadLandsInTheMiddleOfTheScreenAtItsDistance) {
    Camera& camera = MakeCamera({1.0f, 2.0f, -10.0f}, Vector3::zero);
    const Vector3 s = camera.WorldToScreenPoint({1.0f, 2.0f, 5.0f});
    EXPECT_NEAR(s.x, 400.0f, 1e-3f);
    EXPECT_NEAR(s.y, 300.0f, 1e-3f);
    // z is the distance along the view direction: 5 - (-10) = 15.
    EXPECT_NEAR(s.z, 15.0f, 1e-4f);
}

TEST_F(CameraTest, TheVerticalFieldOfViewSpansTheScreenHeight) {
    Camera& camera = MakeCamera(Vector3::zero, Vector3::zero);
    camera.SetFieldOfView(90.0f);
    // At distance 10 a 90-degree view is 20 units high: y = 10 is the top edge; right is +x.
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 10.0f, 10.0f}).y, 600.0f, 1e-2f);
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, -10.0f, 10.0f}).y, 0.0f, 1e-2f);
    // Half the view is 10 units high at this depth, and the 4:3 aspect makes it 10 * 4 / 3 = 13.33
    // units wide, which is the right edge at 800.
    EXPECT_NEAR(camera.WorldToScreenPoint({10.0f * 4.0f / 3.0f, 0.0f, 10.0f}).x, 800.0f, 1e-2f);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreenForBothProjections) {
    const std::tuple<bool, Vector3, Vector3> cases[] = {
        {false, Vector3(0.0f, 5.0f, -10.0f), Vector3(30.0f, 0.0f, 0.0f)},
        {false, Vector3(3.0f, 1.0f, 2.0f), Vector3(-10.0f, 135.0f, 5.0f)},
        {true, Vector3(0.0f, 20.0f, 0.0f), Vector3(90.0f, 0.0f, 0.0f)},
        {true, Vector3(-4.0f, 3.0f, -7.0f), Vector3(20.0f, 40.0f, 0.0f)},
    };
    for (const auto& [ortho, position, euler] : cases) {
        // Cameras from earlier cases stay in the world; each case uses its own reference, so they
        // don't disturb one another.
        Camera& camera = MakeCamera(position, euler);
        camera.SetOrthographic(ortho);
        for (Vector3 world :
             {Vector3(0.0f, 0.0f, 0.0f), Vector3(1.5f, -2.0f, 3.0f), Vector3(-3.0f, 0.5f, 1.0f)}) {
            const Vector3 screen = camera.WorldToScreenPoint(world);
            // The z from the first conversion is what makes the way back possible: a pixel without
            // a depth stands for a whole line of world points.
            EXPECT_TRUE(Vector3::Approximately(camera.ScreenToWorldPoint(screen), world, 1e-3f))
                << (ortho ? "orthographic" : "perspective") << " camera at " << position.x << ","
                << position.y << "," << position.z;
        }
    }
}

TEST_F(CameraTest, ARayThroughAPointsPixelPassesThroughThePoint) {
    for (bool ortho : {false, true}) {
        Camera& camera = MakeCamera({2.0f, 8.0f, -6.0f}, {45.0f, -10.0f, 0.0f});
        camera.SetOrthographic(ortho);
        const Vector3 target(1.0f, 0.0f, 2.0f);
        const Vector3 screen = camera.WorldToScreenPoint(target);
        const Ray ray = camera.ScreenPointToRay(Vector2(screen.x, screen.y));
        // The dot product below is a distance along the ray only because the direction has unit
        // length.
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        // The ray starts on the near plane and reaches the target at the point's own depth.
        const float along = Vector3::Dot(target - ray.origin, ray.direction);
        EXPECT_GT(along, 0.0f);
        EXPECT_TRUE(Vector3::Approximately(ray.GetPoint(along), target, 1e-3f))
            << (ortho ? "ortho" : "perspective");
        // Depth is measured along the camera's forward, not along the ray. A perspective ray
        // through an off-centre pixel is slanted, so its origin lies farther from the camera than
        // the near distance.
        EXPECT_NEAR(Vector3::Dot(ray.origin - camera.transform().position(), camera.transform().forward()),
                    camera.nearClipPlane(), 1e-4f);
        EXPECT_EQ(camera.ScreenPointToRay(screen).direction, ray.direction) << "z of a Vector3 is ignored";
    }
}

TEST_F(CameraTest, AViewportRectangleMapsThePictureIntoItsPartOfTheScreen) {
    Camera& camera = MakeCamera(Vector3::zero, Vector3::zero);
    // The lower right quarter: 800 * 0.5 = 400 pixels wide from x = 400, and 600 * 0.5 = 300 high
    // from y = 0. Its centre is therefore (400 + 200, 0 + 150) = (600, 150).
    camera.SetRect({0.5f, 0.0f, 0.5f, 0.5f});
    EXPECT_EQ(camera.pixelWidth(), 400);
    EXPECT_EQ(camera.pixelHeight(), 300);
    EXPECT_NEAR(camera.aspect(), 4.0f / 3.0f, 1e-6f);
    const Vector3 s = camera.WorldToScreenPoint({0.0f, 0.0f, 5.0f});
    EXPECT_NEAR(s.x, 600.0f, 1e-3f);
    EXPECT_NEAR(s.y, 150.0f, 1e-3f);
    // Viewport coordinates run from 0 to 1 within the camera's own rectangle, so the centre stays
    // at 0.5 wherever that rectangle lies.
    const Vector3 v = camera.WorldToViewportPoint({0.0f, 0.0f, 5.0f});
    EXPECT_NEAR(v.x, 0.5f, 1e-6f);
    EXPECT_NEAR(v.y, 0.5f, 1e-6f);
}

TEST_F(CameraTest, ThePointInTheCamerasOwnPlaneStaysFinite) {
    Camera& camera = MakeCamera(Vector3::zero, Vector3::zero);
    // The point has depth 0, where a plain perspective divide would be a division by zero.
    const Vector3 s = camera.WorldToScreenPoint({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    EXPECT_EQ(s.z, 0.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera(Vector3::zero, Vector3::zero);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main one";
    Camera& first = MakeCamera(Vector3::zero, Vector3::zero, "MainCamera");
    Camera& second = MakeCamera(Vector3::zero, Vector3::zero, "MainCamera");
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // The first camera still exists but is disabled, so once the second is gone there is no
    // candidate left and main() has to return null, not a pointer to the destroyed one.
    world_.DestroyImmediate(second.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenSizeIsTheRenderScenesAndFollowsItsResize) {
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    Camera& camera = MakeCamera(Vector3::zero, Vector3::zero);
    // The resize comes after the camera was made, so a size remembered at creation would fail
    // here. The middle moves to 1920 / 2 = 960.
    scene_.SetScreenSize(1920, 1080);
    EXPECT_EQ(camera.pixelWidth(), 1920);
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 0.0f, 3.0f}).x, 960.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
