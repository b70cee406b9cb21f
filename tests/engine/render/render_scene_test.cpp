/*
 * Renders small worlds into a backend that records its calls instead of drawing, then checks the
 * kind, count and first colour of those calls. Components are never handed a scene: they join the
 * one RenderScene::Current() names, so a scene has to exist before the objects that should appear
 * in it. Records come and go as renderers are switched on and off, SyncClients copies moved
 * transforms into them, and Render turns them into batches for each camera, with overlay passes
 * last. The lifetime tests at the end do without the fixture because they control when scenes are
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Billboard.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/NullRenderBackend.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

using Kind = NullRenderBackend::CallKind;

// Member order matters here. Members are destroyed in reverse, so world_ and its components go
// while scene_ still exists, and clock_ comes before world_ because the world is built on it.
class RenderSceneTest : public ::testing::Test {
protected:
    // The eye stands at z = -10 without any rotation and looks along +z, so objects near the
    // origin are in view.
    RenderSceneTest() {
        GameObject& eye = world_.CreateGameObject("eye");
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera_ = &eye.AddComponent<Camera>();
    }

    // Renders one whole frame and keeps the calls of one kind. The backend's list covers the
    // latest frame only, so a second Draw in a test starts from nothing, and the copy returned
    // here survives later renders.
    std::vector<NullRenderBackend::Call> Draw(Kind kind) {
        scene_.Render(backend_);
        std::vector<NullRenderBackend::Call> calls;
        for (const auto& call : backend_.calls())
            if (call.kind == kind)
                calls.push_back(call);
        return calls;
    }

    // The renderer is in the scene as soon as the primitive exists. The position set here reaches
    // its record at the next SyncClients or Render.
    MeshRenderer& Cube(Vector3 at) {
        GameObject& object = Primitives::CreatePrimitive(PrimitiveType::Cube);
        object.transform().SetPosition(at);
        return *object.GetComponent<MeshRenderer>();
    }

    RenderScene scene_;
    NullRenderBackend backend_;
    ManualClock clock_;
    World world_{clock_};
    Camera* camera_ = nullptr;
};

TEST_F(RenderSceneTest, ARendererHoldsARecordOnlyWhileEnabledOnAnActiveObject) {
    MeshRenderer& renderer = Cube(Vector3::zero);
    // Counts are read with no sync in between: enabling and activation add or remove the record at
    // once.
    EXPECT_EQ(scene_.meshes().count(), 1);
    renderer.SetEnabled(false);
    EXPECT_EQ(scene_.meshes().count(), 0);
    renderer.SetEnabled(true);
    renderer.gameObject().SetActive(false);
    EXPECT_EQ(scene_.meshes().count(), 0);
    renderer.gameObject().SetActive(true);
    EXPECT_EQ(scene_.meshes().count(), 1);
    world_.Destroy(renderer.gameObject());
    // Destroy by itself only marks the object, so the queue is flushed before the count is read.
    world_.FlushDestroyed();
    EXPECT_EQ(scene_.meshes().count(), 0);
    EXPECT_TRUE(Draw(Kind::Meshes).empty());
}

TEST_F(RenderSceneTest, ThePlacementIsPushedWhenTheTransformVersionMovesOnAndNotOtherwise) {
    MeshRenderer& renderer = Cube({1.0f, 2.0f, 3.0f});
    scene_.SyncClients();
    // The reference is kept across several syncs. That holds because no renderer is added or
    // removed in this test; the parent made later is an empty object.
    MeshRecord& record = scene_.meshes()[renderer.recordHandle()];
    EXPECT_EQ(record.localToWorld.GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
    // Scribble on the record: an unchanged transform is not pushed again...
    record.localToWorld = Matrix4x4::zero;
    // The zero matrix can survive only if the sync leaves this record alone.
    scene_.SyncClients();
    EXPECT_EQ(record.localToWorld, Matrix4x4::zero);
    // ...a moved one is, including a move of a parent.
    GameObject& parent = world_.CreateGameObject("parent");
    // The parent is still at the origin, so attaching does not move the cube. Moving the parent by
    // 10 then gives x = 1 + 10 = 11, although the cube's own transform was not touched.
    renderer.transform().SetParent(&parent.transform());
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    scene_.SyncClients();
    EXPECT_EQ(record.localToWorld.GetPosition(), Vector3(11.0f, 2.0f, 3.0f));
}

TEST_F(RenderSceneTest, OpaqueMeshesOfOneMeshShaderAndTextureAreOneInstancedDraw) {
    auto shared = std::make_shared<Material>();
    for (int i = 0; i < 300; ++i) {
        // Lays out a wall 20 wide and 15 high, with x from -10 to 9 and y from -7 to 7. For i =
        // 45, x is 5 - 10 = -5 and y is 2 - 7 = -5.
        MeshRenderer& renderer =
            Cube({static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 7.0f, 5.0f});
        renderer.SetSharedMaterial(shared);
        // Each cube gets its own colour through a property block, which must travel as
        // per-instance data and not split the batch.
        MaterialPropertyBlock block;
        block.SetColor("_Color", Color(static_cast<float>(i) / 300.0f, 0.0f, 0.0f));
        renderer.SetPropertyBlock(block);
    }
    // Different materials with the same shader and texture still share the batch.
    Cube(Vector3::zero).material().SetColor(Color::green);
    auto draws = Draw(Kind::Meshes);
    ASSERT_EQ(draws.size(), 1u);
    // 300 cubes with the shared material plus the green one. For mesh calls the count is
    // instances, not vertices.
    EXPECT_EQ(draws[0].count, 301u);
    EXPECT_EQ(scene_.stats().meshInstances, 301);

    // Another mesh, or another texture, is another batch.
    Primitives::CreatePrimitive(PrimitiveType::Sphere).transform().SetPosition({0.0f, 0.0f, 3.0f});
    Cube(Vector3::one).material().SetMainTexture(std::make_shared<Texture2D>(4, 4));
    // The 301 plain cubes, the sphere, and the cube with its own texture make three batches.
    EXPECT_EQ(Draw(Kind::Meshes).size(), 3u);
}

// The spheres are 10 and 410 units from the camera and otherwise alike, so two draws can only come
// from two different meshes.
TEST_F(RenderSceneTest, SmallRoundPrimitivesFarAwayAreDrawnWithACoarserMesh) {
    Primitives::CreatePrimitive(PrimitiveType::Sphere).transform().SetPosition({0.0f, 0.0f, 0.0f});
    Primitives::CreatePrimitive(PrimitiveType::Sphere).transform().SetPosition({0.0f, 0.0f, 400.0f});
    auto draws = Draw(Kind::Meshes);
    ASSERT_EQ(draws.size(), 2u) << "one batch per level of detail";
    // Only the sum is checked, so the test does not depend on which level is drawn first.
    EXPECT_EQ(draws[0].count + draws[1].count, 2u);
}

TEST_F(RenderSceneTest, TransparentThingsDrawAfterOpaqueOnesFarToNearWithSortingOrderFirst) {
    auto sign = [&](float z, Color color, int order = 0) {
        GameObject& object = world_.CreateGameObject("sign");
        object.transform().SetPosition({0.0f, 0.0f, z});
        auto& billboard = object.AddComponent<Billboard>();
        billboard.SetColor(color);
        billboard.SetSortingOrder(order);
        // Its own texture, so that each sign is its own batch and the order shows.
        billboard.SetTexture(std::make_shared<Texture2D>(1, 1));
    };
    sign(2.0f, Color::red);
    sign(8.0f, Color::green);
    sign(5.0f, Color::blue);
    sign(20.0f, Color::white, 1);  // farthest, but a higher sorting order draws last
    Cube({0.0f, 0.0f, 50.0f}).material().SetColor(Color::gray);

    scene_.Render(backend_);
    std::vector<Color> order;
    // The cube is recorded as a Meshes call and the billboards as Dynamic ones, so both kinds are
    // needed to see the full order.
    for (const auto& call : backend_.calls())
        if (call.kind == Kind::Meshes || call.kind == Kind::Dynamic)
            order.push_back(call.firstColor);
    // Grey is opaque and comes first even though it is the farthest. The signs with order 0 follow
    // at z = 8, 5 and 2, and white ends the list because its order 1 outranks its distance.
    const std::vector<Color> expected = {Color::gray, Color::green, Color::blue, Color::red, Color::white};
    EXPECT_EQ(order.size(), expected.size());
    for (std::size_t i = 0; i < std::min(order.size(), expected.size()); ++i)
        EXPECT_TRUE(Color::Approximately(order[i], expected[i])) << "draw " << i;
}

TEST_F(RenderSceneTest, EffectsThatShareAShaderAndTextureAreMergedIntoOneDraw) {
    for (int i = 0; i < 10; ++i) {
        GameObject& object = world_.CreateGameObject("sign");
        object.transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        object.AddComponent<Billboard>();
    }
    auto draws = Draw(Kind::Dynamic);
    ASSERT_EQ(draws.size(), 1u);
    // Unlike mesh calls, a Dynamic call counts vertices: 10 billboards times 4 corners.
    EXPECT_EQ(draws[0].count, 40u) << "four corners per billboard";
}

TEST_F(RenderSceneTest, CamerasDrawInDepthOrderAndSkipLayersOutsideTheirMask) {
    camera_->SetBackgroundColor(Color::red);
    camera_->SetDepth(5.0f);
    GameObject& other = world_.CreateGameObject("other eye");
    other.transform().SetPosition({0.0f, 0.0f, -10.0f});
    Camera& first = other.AddComponent<Camera>();
    first.SetBackgroundColor(Color::blue);
    // Depth -1 goes before depth 5, although this camera was created second, so creation order
    // cannot explain the result.
    first.SetDepth(-1.0f);
    // Clears bit 3 and leaves the other layers visible.
    first.SetCullingMask(~(1u << 3));
    Cube(Vector3::zero).gameObject().layer = 3;

    scene_.Render(backend_);
    std::vector<Kind> kinds;
    for (const auto& call : backend_.calls())
        kinds.push_back(call.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::View, Kind::View, Kind::Meshes}))
        << "the cube on layer 3 is drawn by the camera that sees layer 3 only";
    EXPECT_EQ(backend_.calls()[0].firstColor, Color::blue);
    EXPECT_EQ(backend_.calls()[1].firstColor, Color::red);
}

TEST_F(RenderSceneTest, OverlayPassesRunAfterEveryCameraAndMayRemoveThemselves) {
    LogCapture log;
    std::vector<int> ran;
    // Declared before the lambda, which captures it by reference. The handle is assigned after
    // AddOverlayPass returns and is read only when the pass runs.
    int selfRemoving = 0;
    selfRemoving = scene_.AddOverlayPass([&](RenderBackend&, int width, int height) {
        ran.push_back(1);
        EXPECT_EQ(width, 1280);
        EXPECT_EQ(height, 720);
        scene_.RemoveOverlayPass(selfRemoving);
    });
    // Must still run in the frame in which the pass before it removes itself.
    scene_.AddOverlayPass([&](RenderBackend&, int, int) {
        ran.push_back(2);
        throw std::runtime_error("widget exploded");
    });
    Cube(Vector3::zero);
    scene_.Render(backend_);
    ASSERT_FALSE(backend_.calls().empty());
    EXPECT_EQ(backend_.calls().back().kind, Kind::Overlay);
    EXPECT_EQ(backend_.frames(), 1) << "a failing pass does not lose the frame";
    EXPECT_TRUE(log.Contains("widget exploded"));
    scene_.Render(backend_);
    // The first frame runs 1 and 2, the second only 2. Throwing does not unregister a pass.
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 2}));
}

TEST_F(RenderSceneTest, WithoutACameraTheFrameIsClearedToBlack) {
    // camera_ dangles from here on and must not be used again in this test.
    world_.DestroyImmediate(camera_->gameObject());
    Cube(Vector3::zero);
    auto views = Draw(Kind::View);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].firstColor, Color::black);
    EXPECT_TRUE(Draw(Kind::Meshes).empty());
}

TEST(RenderSceneLifetimeTest, RenderersOutlivingTheirSceneLeaveQuietly) {
    ManualClock clock;
    World world(clock);
    auto scene = std::make_unique<RenderScene>();
    GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    GameObject& eye = world.CreateGameObject("eye");
    eye.AddComponent<Camera>();
    EXPECT_EQ(scene->meshes().count(), 1);
    // The scene goes first while the cube and the camera are still active. Deactivating them
    // afterwards takes both through their leaving path with no scene to leave.
    scene.reset();
    cube.SetActive(false);
    eye.SetActive(false);
    EXPECT_EQ(cube.GetComponent<MeshRenderer>()->scene(), nullptr);
}

// Scenes nest like a stack: destroying the inner one makes the outer one current again.
TEST(RenderSceneLifetimeTest, TheNewestSceneIsCurrentUntilItGoes) {
    RenderScene outer;
    EXPECT_EQ(&RenderScene::Current(), &outer);
    {
        RenderScene inner;
        EXPECT_EQ(&RenderScene::Current(), &inner);
    }
    EXPECT_EQ(&RenderScene::Current(), &outer);
}

}  // namespace
}  // namespace engine
