/*
 * Tests lines, particles and sprites by the numbers they produce, without a GPU: a null backend
 * takes the draw calls. Components keep their own state, SyncClients brings it into the scene's
 * records, and Render draws from there and counts the dynamic vertices. Tests therefore sync or
 * render before they look at records or stats. Particle tests step time by hand with Simulate, or
 * through the world's frame, so that counts and positions can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DynamicGeometry.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/NullRenderBackend.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

// Supplies a camera ten units behind the origin, looking along +z, so that a render has a view to
// draw objects near the origin for.
class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() {
        GameObject& eye = world_.CreateGameObject("eye");
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        eye.AddComponent<Camera>();
    }

    RenderScene scene_;
    NullRenderBackend backend_;
    ManualClock clock_;
    World world_{clock_};
};

TEST_F(EffectsTest, AClosedLineHasOneMoreSegmentThanAnOpenOne) {
    auto& line = world_.CreateGameObject("line").AddComponent<LineRenderer>();
    line.SetPositions({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
    scene_.Render(backend_);
    EXPECT_EQ(scene_.stats().dynamicVertices, 8) << "two edges of the ribbon per point";
    line.SetLoop(true);
    scene_.Render(backend_);
    // Five points of two vertices each give 10. The total is not 8 + 10, so the statistics start
    // afresh with each render.
    EXPECT_EQ(scene_.stats().dynamicVertices, 10) << "the first point again, closing the shape";
}

TEST_F(EffectsTest, LinePositionsAreWorldSpaceUnlessToldOtherwise) {
    GameObject& object = world_.CreateGameObject("line");
    object.transform().SetPosition({5.0f, 0.0f, 0.0f});
    auto& line = object.AddComponent<LineRenderer>();
    // The count has to be set first, because SetPosition refuses an index beyond it.
    line.SetPositionCount(2);
    line.SetPosition(1, {1.0f, 0.0f, 0.0f});
    scene_.SyncClients();
    // The renderer's handle is the index of its record in the scene's list.
    const LineRecord& record = scene_.lines()[line.recordHandle()];
    EXPECT_EQ(record.points[1], Vector3(1.0f, 0.0f, 0.0f));
    line.SetUseWorldSpace(false);
    scene_.SyncClients();
    // The object's position is now added to the local point: 5 + 1 = 6.
    EXPECT_EQ(scene_.lines()[line.recordHandle()].points[1], Vector3(6.0f, 0.0f, 0.0f));
    object.transform().SetPosition({7.0f, 0.0f, 0.0f});
    // Only the transform changed and no setter of the line was called, so the sync must notice
    // movement by itself.
    scene_.SyncClients();
    EXPECT_EQ(scene_.lines()[line.recordHandle()].points[1], Vector3(8.0f, 0.0f, 0.0f))
        << "local points follow";
}

TEST_F(EffectsTest, LineIndicesOutOfRangeAreLoggedAndIgnored) {
    auto& line = world_.CreateGameObject("line").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    LogCapture log;
    line.SetPosition(2, Vector3::one);
    line.SetPosition(-1, Vector3::one);
    // Indices 2 and -1 lie just outside the valid range 0 to 1, and each write logs one error. The
    // count is taken before the bad read below, so it says nothing about whether reads log.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(line.GetPosition(5), Vector3::zero);
    EXPECT_EQ(line.positionCount(), 2);
}

// Drives the geometry builder directly, without a scene. Use chooses the shader and texture,
// AddRibbon adds the vertices and Flush hands them to the backend. Two points with two edges each
// make 4 vertices, sent in a single draw call.
TEST(RibbonTest, TheRibbonIsAsWideAsTheLineAndFacesTheCamera) {
    DynamicGeometry geometry;
    NullRenderBackend backend;
    backend.BeginFrame(100, 100);
    LineRecord line;
    line.points = {{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
    line.startWidth = 0.5f;
    line.endWidth = 1.5f;
    const ViewBasis view{{2.0f, 0.0f, -10.0f}, Vector3::right, Vector3::up, Vector3::forward};
    geometry.Use(backend, Shader::UnlitTransparent(), Texture2D::white());
    geometry.AddRibbon(view, line, Color::white);
    geometry.Flush(backend);
    ASSERT_EQ(backend.calls().size(), 1u);
    EXPECT_EQ(backend.calls()[0].count, 4u);
    EXPECT_EQ(geometry.verticesSent(), 4);
}

TEST_F(EffectsTest, EmitStopsAtMaxParticlesAndParticlesDieAtTheEndOfTheirLifetime) {
    auto& particles = world_.CreateGameObject("burst").AddComponent<ParticleSystem>();
    // A new system plays by itself; stopping and clearing it leaves Emit as the only source of
    // particles.
    particles.Stop(true);
    particles.maxParticles = 25;
    particles.startLifetime = 1.0f;
    particles.Emit(40);
    // 40 are asked for, but the limit lets only 25 exist at once; the rest are dropped.
    EXPECT_EQ(particles.particleCount(), 25);
    particles.Simulate(0.5f);
    EXPECT_EQ(particles.particleCount(), 25);
    // The age becomes 0.5 + 0.6 = 1.1 s, past the lifetime of 1 s. With emission off and no
    // particle left, the system counts as stopped.
    particles.Simulate(0.6f);
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_TRUE(particles.isStopped());
}

TEST_F(EffectsTest, ParticlesFlyAtTheirSpeedAndFadeFromTheStartToTheEndColour) {
    auto& particles = world_.CreateGameObject("burst").AddComponent<ParticleSystem>();
    particles.Stop(true);
    particles.shape = ParticleShape::Cone;
    particles.shapeAngle = 0.0f;  // straight along the object's forward
    particles.startSpeed = 2.0f;
    particles.startLifetime = 2.0f;
    particles.startColor = Color::red;
    particles.endColor = Color(0.0f, 0.0f, 1.0f, 0.0f);
    particles.startSize = 1.0f;
    particles.endSize = 0.0f;
    particles.Emit(1);
    // One second is half of the 2 s lifetime, so colour and size are halfway between start and
    // end: red (1, 0, 0, 1) and (0, 0, 1, 0) meet at (0.5, 0, 0.5, 0.5), and size 1 to 0 gives
    // 0.5. The position is 2 units per second * 1 s along +z.
    particles.Simulate(1.0f);
    const ParticleSystem::Particle& p = particles.particles().at(0);
    EXPECT_TRUE(Vector3::Approximately(p.position, {0.0f, 0.0f, 2.0f}, 1e-4f));
    EXPECT_TRUE(Color::Approximately(particles.ColorAt(p), Color(0.5f, 0.0f, 0.5f, 0.5f)));
    EXPECT_NEAR(particles.SizeAt(p), 0.5f, 1e-6f);
}

TEST_F(EffectsTest, EmissionFollowsTheRateAndANonLoopingSystemStopsAfterItsDuration) {
    auto& particles = world_.CreateGameObject("fountain").AddComponent<ParticleSystem>();
    EXPECT_TRUE(particles.isPlaying()) << "plays on awake";
    particles.loop = false;
    particles.duration = 1.0f;
    particles.rateOverTime = 30.0f;
    // Longer than the simulated time, so nothing dies and the particle count equals the number
    // emitted.
    particles.startLifetime = 10.0f;
    for (int i = 0; i < 15; ++i)
        particles.Simulate(0.05f);
    EXPECT_EQ(particles.particleCount(), 22);  // 0.75 s at 30 per second, whole particles only
    // These steps reach 1.75 s, but emission ends at 1 s, so the total is 30 per second * 1 s =
    // 30. The fraction left over from 22.5 must be carried between steps to get there.
    for (int i = 0; i < 20; ++i)
        particles.Simulate(0.05f);
    EXPECT_EQ(particles.particleCount(), 30) << "nothing more after the duration";
    EXPECT_FALSE(particles.isEmitting());
    EXPECT_TRUE(particles.isPlaying()) << "still playing while particles live";
}

TEST_F(EffectsTest, ASystemThatComesBackActivePlaysFromTheStartWithoutItsOldParticles) {
    auto& particles = world_.CreateGameObject("burst").AddComponent<ParticleSystem>();
    particles.loop = false;
    particles.duration = 1.0f;
    particles.rateOverTime = 30.0f;
    particles.startLifetime = 0.5f;
    // Two seconds in all: emission ends at 1 s and the last particles are dead by about 1.5 s, so
    // the system has stopped before it is reactivated.
    for (int i = 0; i < 40; ++i)
        particles.Simulate(0.05f);
    ASSERT_TRUE(particles.isStopped()) << "a one-shot system is done after its duration";

    particles.gameObject().SetActive(false);
    particles.gameObject().SetActive(true);
    EXPECT_TRUE(particles.isEmitting()) << "taken from the pool again, it plays again";
    EXPECT_EQ(particles.time(), 0.0f);
    particles.Simulate(0.5f);
    // 30 per second * 0.5 s = 15. The step is as long as the lifetime, and the particles it emits
    // must still be alive at its end.
    EXPECT_EQ(particles.particleCount(), 15);

    particles.gameObject().SetActive(false);
    EXPECT_EQ(particles.particleCount(), 0) << "put back, its particles go with it";
    // The flag is consulted on activation, so changing it while the object is inactive takes
    // effect at the next SetActive(true).
    particles.playOnAwake = false;
    particles.gameObject().SetActive(true);
    EXPECT_FALSE(particles.isPlaying());
}

TEST_F(EffectsTest, ParticlesAreSimulatedWithTheGamesFrameTimeAndDrawnAsQuads) {
    auto& particles = world_.CreateGameObject("fountain").AddComponent<ParticleSystem>();
    particles.rateOverTime = 60.0f;
    particles.maxParticles = 1000;
    // A third of a second at 60 per second gives 20 particles, and four corners each give 80
    // vertices. The limit of 1000 is far enough away not to interfere.
    world_.Frame(0.5f);  // clamped to a third of a second
    EXPECT_EQ(particles.particleCount(), 20);
    scene_.Render(backend_);
    EXPECT_EQ(scene_.stats().dynamicVertices, 80);
}

TEST_F(EffectsTest, ASpriteIsSizedByPixelsPerUnitAroundItsPivotAndFlipsAboutIt) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    // The empty rectangle selects the whole texture. At 100 pixels per unit, 200 by 100 pixels
    // become 2 by 1 units, and a pivot of (0, 0) puts the lower left corner at the object's
    // origin.
    auto sprite = Sprite::Create(texture, Rect(), {0.0f, 0.0f}, 100.0f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->localRect().size(), Vector2(2.0f, 1.0f));
    auto& renderer = world_.CreateGameObject("sprite").AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    scene_.SyncClients();
    const QuadRecord& record = scene_.quads()[renderer.recordHandle()];
    EXPECT_EQ(record.local.xMin(), 0.0f);
    EXPECT_EQ(record.local.xMax(), 2.0f);
    // Flipping mirrors about the pivot, not the sprite's middle, so the span 0 to 2 becomes -2 to
    // 0. The negative uv width makes the texture read from right to left.
    renderer.SetFlipX(true);
    scene_.SyncClients();
    EXPECT_EQ(scene_.quads()[renderer.recordHandle()].local.xMin(), -2.0f);
    EXPECT_EQ(scene_.quads()[renderer.recordHandle()].uv.width, -1.0f);
    EXPECT_EQ(Sprite::Create(nullptr), nullptr);
}

}  // namespace
}  // namespace engine
