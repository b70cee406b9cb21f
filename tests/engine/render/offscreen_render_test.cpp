/*
 * Draws real frames with the GL backend in an offscreen window and checks single pixels of the
 * result. A test builds a small scene, Draw advances the world, renders and reads the frame back,
 * and the camera's own projection then tells which pixel a world point should have coloured. This
 * checks projection, lighting, culling, depth and overlays together. Everything depends on a live
 * GL context, which is made before the backend and must outlast it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/engine/render/KnownScene.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace engine {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

using Pixels = wx_test::Frame;
using wx_test::ColorNear;

// Draws with the GL backend into an offscreen window; the fixture fails (not skips) when no
// context can be made, since offscreen rendering is what these tests are for.
class OffscreenRenderTest : public ::testing::Test {
protected:
    // In SetUp and not in a constructor, because a fatal assertion needs a void function to return
    // from; when one fails here, the test body does not run.
    void SetUp() override {
        ASSERT_TRUE(gl_.ok()) << gl_.error();
        backend_ = GlRenderBackend::Create();
        ASSERT_NE(backend_, nullptr);
        // Draw and SaveScreenshot read the picture after Render has returned, so the backend has
        // to keep it.
        backend_->SetPreserveFrames(true);
        scene_.SetScreenSize(kWidth, kHeight);
    }

    // The world's frame runs before the render, so the picture shows the scene as that frame left
    // it.
    Pixels Draw() {
        world_.Frame(1.0f / 30.0f);
        scene_.Render(*backend_);
        return wx_test::ReadFrame(*backend_);
    }

    // Truncation picks the pixel that contains the projected point. The camera counts y from the
    // bottom edge, so the frame must count its rows from there too.
    static Color32 PixelAt(const Pixels& pixels, const Camera& camera, Vector3 world) {
        const Vector3 s = camera.WorldToScreenPoint(world);
        return pixels.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    // Declared first and therefore destroyed last: backend_ is released while the GL context it
    // was created in still exists.
    OffscreenGl gl_{kWidth, kHeight};
    std::unique_ptr<GlRenderBackend> backend_;
    RenderScene scene_;
    ManualClock clock_;
    World world_{clock_};
};

TEST_F(OffscreenRenderTest, KnownSceneShowsEachThingInItsColourWhereTheCameraProjectsIt) {
    // Placed before the scene is built so that errors from setup, drawing and saving all count
    // towards the check at the end.
    LogCapture log;
    KnownScene::UseFlatLight(scene_);
    KnownScene known(world_);
    const Pixels pixels = Draw();
    ASSERT_EQ(pixels.width, kWidth);
    ASSERT_EQ(pixels.height, kHeight);

    // Kept for a person to look at.
    const std::string picture = std::string(WX_TEST_OUTPUT_DIR) + "/render_known_scene.png";
    EXPECT_TRUE(SaveScreenshot(*backend_, picture));

    for (const KnownScene::Probe& probe : known.probes)
        EXPECT_TRUE(ColorNear(PixelAt(pixels, *known.camera, probe.worldPoint), probe.color)) << probe.what;
    // A pixel close to the corner, where none of the scene's objects reach.
    EXPECT_TRUE(ColorNear(pixels.At(2, 2), known.background)) << "background";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(OffscreenRenderTest, ThePictureWrittenToDiskIsTheFrameThatWasDrawn) {
    KnownScene::UseFlatLight(scene_);
    KnownScene known(world_);
    const Pixels pixels = Draw();
    const std::string path = std::string(WX_TEST_OUTPUT_DIR) + "/render_roundtrip.png";
    ASSERT_TRUE(SaveScreenshot(*backend_, path));
    auto loaded = Texture2D::LoadFromFile(path);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->width(), kWidth);
    ASSERT_EQ(loaded->height(), kHeight);
    for (const KnownScene::Probe& probe : known.probes) {
        const Vector3 s = known.camera->WorldToScreenPoint(probe.worldPoint);
        // File and frame are compared at the same coordinates and without tolerance, so a
        // vertically flipped picture or a lossy format would show up here.
        const Color32 fromFile = loaded->GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
        const Color32 drawn = pixels.At(static_cast<int>(s.x), static_cast<int>(s.y));
        EXPECT_EQ(fromFile.r, drawn.r) << probe.what;
        EXPECT_EQ(fromFile.g, drawn.g) << probe.what;
        EXPECT_EQ(fromFile.b, drawn.b) << probe.what;
        // The written picture is opaque, whatever alpha the frame buffer held; that is why alpha
        // is compared with 255 and not with the drawn pixel.
        EXPECT_EQ(fromFile.a, 255) << probe.what;
    }
}

TEST_F(OffscreenRenderTest, TheKeyLightBrightensFacesTurnedTowardsIt) {
    scene_.light().ambient = Color(0.2f, 0.2f, 0.2f);
    scene_.light().color = Color::white;
    // The vector points from the surface to the light, so up means light falling straight down.
    scene_.light().towardLight = Vector3::up;
    GameObject& eye = world_.CreateGameObject("eye");
    eye.transform().SetPosition({0.0f, 4.0f, -4.0f});
    eye.transform().LookAt(Vector3::zero);
    Camera& camera = eye.AddComponent<Camera>();
    Primitives::CreatePrimitive(PrimitiveType::Cube, "cube").transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    const Pixels pixels = Draw();
    // The cube spans -1 to 1 after scaling, so this point lies on its top and the next on its
    // front. The top faces the light fully: 0.2 + 1 = 1.2, shown as 1. The front is at right
    // angles to the light and gets 0 from it, leaving 0.2.
    const Color32 top = PixelAt(pixels, camera, {0.0f, 1.0f, -0.2f});
    const Color32 front = PixelAt(pixels, camera, {0.0f, 0.2f, -1.0f});
    EXPECT_TRUE(ColorNear(top, Color(1.0f, 1.0f, 1.0f)));    // ambient + full light, clamped
    EXPECT_TRUE(ColorNear(front, Color(0.2f, 0.2f, 0.2f)));  // ambient only
}

TEST_F(OffscreenRenderTest, BackFacesAreCulledAndNearerOpaqueSurfacesHideFartherOnes) {
    KnownScene::UseFlatLight(scene_);
    GameObject& eye = world_.CreateGameObject("eye");
    eye.transform().SetPosition({0.0f, 0.0f, -5.0f});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetBackgroundColor(Color::black);
    // A quad facing away from the camera is invisible; a near red cube hides a far green one,
    // whatever order they were created in.
    GameObject& away = Primitives::CreatePrimitive(PrimitiveType::Quad, "away");
    away.transform().SetPosition({-2.0f, 0.0f, 0.0f});
    // An unrotated quad faces -z, towards this camera; half a turn about y points its front at +z,
    // away from it.
    away.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    GameObject& far = Primitives::CreatePrimitive(PrimitiveType::Cube, "far");
    far.transform().SetPosition({1.5f, 0.0f, 3.0f});
    // Scaled so that it lies behind the probed pixel: the line from the eye through (1.5, 0, -0.5)
    // meets its front at z = 2.5 with x = 1.5 / 4.5 * 7.5 = 2.5, inside its span of 0 to 3.
    // Without a working depth test the pixel could therefore come out green.
    far.transform().SetLocalScale({3.0f, 3.0f, 1.0f});
    far.GetComponent<MeshRenderer>()->material().SetColor(Color::green);
    GameObject& near = Primitives::CreatePrimitive(PrimitiveType::Cube, "near");
    near.transform().SetPosition({1.5f, 0.0f, 0.0f});
    near.GetComponent<MeshRenderer>()->material().SetColor(Color::red);
    const Pixels pixels = Draw();
    EXPECT_TRUE(ColorNear(PixelAt(pixels, camera, {-2.0f, 0.0f, 0.0f}), Color::black));
    EXPECT_TRUE(ColorNear(PixelAt(pixels, camera, {1.5f, 0.0f, -0.5f}), Color::red));
}

TEST_F(OffscreenRenderTest, AnOverlayPassDrawsInScreenPixelsOnTopOfTheScene) {
    KnownScene::UseFlatLight(scene_);
    KnownScene known(world_);
    const std::vector<DynamicVertex> vertices = {{{10.0f, 10.0f, 0.0f}, Color::white, {0.0f, 0.0f}},
                                                 {{50.0f, 10.0f, 0.0f}, Color::white, {1.0f, 0.0f}},
                                                 {{50.0f, 30.0f, 0.0f}, Color::white, {1.0f, 1.0f}},
                                                 {{10.0f, 30.0f, 0.0f}, Color::white, {0.0f, 1.0f}}};
    const std::vector<std::uint32_t> indices = {0, 1, 2, 0, 2, 3};
    // The lambda captures the vectors by reference and the batch holds only pointers into them, so
    // Draw has to run while they are in scope.
    scene_.AddOverlayPass([&](RenderBackend& backend, int, int) {
        DynamicBatch batch;
        batch.shader = &Shader::UnlitTransparent();
        batch.texture = &Texture2D::white();
        batch.vertices = vertices.data();
        batch.vertexCount = vertices.size();
        batch.indices = indices.data();
        batch.indexCount = indices.size();
        backend.DrawDynamic(batch);
    });
    const Pixels pixels = Draw();
    // The rectangle covers x 10 to 50 and y 10 to 30. Pixel (30, 20) is inside it, while (60, 20)
    // is just past its right edge and must still show the scene's background.
    EXPECT_TRUE(ColorNear(pixels.At(30, 20), Color::white));
    EXPECT_TRUE(ColorNear(pixels.At(60, 20), known.background));
}

}  // namespace
}  // namespace engine
