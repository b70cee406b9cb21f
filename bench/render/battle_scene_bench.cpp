/*
 * Times one synthetic battle in two ways, through OpenGL and through a null backend, so that the
 * gap between the two results shows what the graphics side costs. Battlefield's constructor puts
 * the same camera, units, effects and lines into whichever world it is given and keeps nothing
 * itself. Each timed pass then advances the clock, runs the world's frame, where the walkers move,
 * and renders the scene, in that order, so the render comes after the moves of its own frame.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/NullRenderBackend.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/RenderScene.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace {

using namespace engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// At 6 pieces a unit this makes 1,800 meshes, and the ground is one more.
constexpr int kUnits = 300;
// Must stay at 5 or less: the effects take their colours from the five elements by index, with no
// wrap-around.
constexpr int kParticleSystems = 4;
constexpr int kParticlesEach = 50;
constexpr int kLines = 50;

// Walks a unit in a small circle, so every transform changes every frame (the worst case for
// the renderers' pushes).
class Walker final : public Behaviour {
public:
    explicit Walker(float phase) : phase_(phase) {}

protected:
    // Each frame turns the heading by 0.05 radians and moves 0.02 units along it, which traces a
    // circle of radius 0.02 / 0.05 = 0.4 in about 126 frames. The step is per frame, not per
    // second, so the frame time does not alter it.
    void Update() override {
        phase_ += 0.05f;
        Vector3 p = transform().position();
        p.x += std::cos(phase_) * 0.02f;
        p.z += std::sin(phase_) * 0.02f;
        transform().SetPosition(p);
    }

private:
    float phase_;
};

// A battlefield: 300 units of 6 primitives each (a body, a head, a hat, two arms, a base) in the
// five element colours, a ground plane, 4 looping particle effects of 50 particles, and 50
// path lines, seen from above at an angle.
struct Battlefield {
    explicit Battlefield(World& world) {
        GameObject& eye = world.CreateGameObject("Main Camera");
        eye.tag = std::string(Camera::kMainCameraTag);
        eye.transform().SetPosition({0.0f, 28.0f, -30.0f});
        // From 28 up and 32 behind the point looked at, the view slopes down by about 41 degrees.
        eye.transform().LookAt({0.0f, 0.0f, 2.0f});
        eye.AddComponent<Camera>().SetBackgroundColor(Color(0.35f, 0.55f, 0.75f));

        GameObject& ground = Primitives::CreatePrimitive(PrimitiveType::Plane, "ground");
        ground.transform().SetLocalScale({6.0f, 1.0f, 4.0f});
        ground.GetComponent<MeshRenderer>()->material().SetColor(Color(0.35f, 0.5f, 0.3f));

        const std::array<Color, 5> elements = {Color(0.85f, 0.75f, 0.2f), Color(0.3f, 0.7f, 0.3f),
                                               Color(0.25f, 0.45f, 0.9f), Color(0.9f, 0.3f, 0.2f),
                                               Color(0.6f, 0.45f, 0.3f)};
        // One material serves all 1,800 pieces of the units, and the colour comes from each unit's
        // property block, so units of different colours need no materials of their own.
        auto material = std::make_shared<Material>(Shader::Standard());
        struct Part {
            PrimitiveType type;
            Vector3 position, scale;
        };
        const std::array<Part, 6> parts = {{{PrimitiveType::Cylinder, {0.0f, 0.6f, 0.0f}, {0.6f, 0.4f, 0.6f}},
                                            {PrimitiveType::Sphere, {0.0f, 1.25f, 0.0f}, {0.5f, 0.5f, 0.5f}},
                                            {PrimitiveType::Cone, {0.0f, 1.7f, 0.0f}, {0.55f, 0.5f, 0.55f}},
                                            {PrimitiveType::Cube, {-0.4f, 0.7f, 0.0f}, {0.15f, 0.5f, 0.15f}},
                                            {PrimitiveType::Cube, {0.4f, 0.7f, 0.0f}, {0.15f, 0.5f, 0.15f}},
                                            {PrimitiveType::Cube, {0.0f, 0.1f, 0.0f}, {0.8f, 0.2f, 0.8f}}}};
        for (int i = 0; i < kUnits; ++i) {
            GameObject& unit = world.CreateGameObject("unit");
            // Rows of 20, 15 deep: unit 47 is column 7 of row 2, at x -28 + 19.6 = -8.4 and z -16
            // + 4.6 = -11.4. The division i / 20 must stay an integer one.
            unit.transform().SetPosition({-28.0f + 2.8f * static_cast<float>(i % 20), 0.0f,
                                          -16.0f + 2.3f * static_cast<float>(i / 20)});
            unit.AddComponent<Walker>(static_cast<float>(i));
            MaterialPropertyBlock block;
            block.SetColor("_Color", elements[static_cast<std::size_t>(i) % elements.size()]);
            for (const Part& part : parts) {
                GameObject& piece = Primitives::CreatePrimitive(part.type, "part", &unit.transform());
                piece.transform().SetLocalPosition(part.position);
                piece.transform().SetLocalScale(part.scale);
                auto& renderer = *piece.GetComponent<MeshRenderer>();
                renderer.SetSharedMaterial(material);
                renderer.SetPropertyBlock(block);
            }
        }

        for (int i = 0; i < kParticleSystems; ++i) {
            GameObject& effect = world.CreateGameObject("effect");
            effect.transform().SetPosition({-18.0f + 12.0f * static_cast<float>(i), 1.0f, 0.0f});
            effect.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
            auto& particles = effect.AddComponent<ParticleSystem>();
            particles.startLifetime = 1.0f;
            // 50 a second, living 1 second each, holds the effect at about 50 particles, which is
            // also the cap.
            particles.rateOverTime = static_cast<float>(kParticlesEach);
            particles.maxParticles = kParticlesEach;
            particles.startSpeed = 3.0f;
            particles.startSize = 0.6f;
            particles.endSize = 0.1f;
            particles.startColor = elements[static_cast<std::size_t>(i)];
            particles.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
            // Fills the effect at once; by rate alone it would take a second of frames, far more
            // than the 3 warm-up frames of the OpenGL run. It comes after the settings so that the
            // burst is made with them.
            particles.Emit(kParticlesEach);
        }

        for (int i = 0; i < kLines; ++i) {
            GameObject& path = world.CreateGameObject("path");
            auto& line = path.AddComponent<LineRenderer>();
            std::vector<Vector3> points;
            for (int k = 0; k < 8; ++k)
                points.push_back(
                    {-28.0f + 8.0f * static_cast<float>(k), 0.05f,
                     -18.0f + 0.75f * static_cast<float>(i) + std::sin(static_cast<float>(k + i))});
            line.SetPositions(std::move(points));
            line.SetWidth(0.15f);
            line.SetColor(Color(1.0f, 1.0f, 1.0f, 0.6f));
        }
    }
};

// One whole frame at 1280x720 on this machine's OpenGL (llvmpipe under SDL's offscreen driver):
// the world's updates, the renderers' pushes, batching, and the GPU work (glFinish waits for it).
void BM_BattleFrameOpenGL(benchmark::State& state) {
    // Declared first so that it is destroyed last: the context must still be there when the
    // backend goes.
    OffscreenGl gl(kWidth, kHeight);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    auto backend = GlRenderBackend::Create();
    if (!backend) {
        state.SkipWithError("the OpenGL backend did not start");
        return;
    }
    RenderScene scene;
    scene.SetScreenSize(kWidth, kHeight);
    ManualClock clock;
    World world(clock);
    Battlefield field(world);
    // Keeps the one-time costs of the first frames out of the timing.
    for (int warm = 0; warm < 3; ++warm) {
        world.Frame(1.0f / 30.0f);
        scene.Render(*backend);
    }
    // Waits for the warm-up's drawing to end, or the first timed frame would pay for it.
    glFinish();
    for (auto _ : state) {
        clock.Advance(1.0 / 30.0);
        world.Frame(1.0f / 30.0f);
        scene.Render(*backend);
        glFinish();
    }
    const RenderStats& stats = scene.stats();
    state.counters["meshes"] = stats.meshInstances;
    state.counters["meshDraws"] = stats.meshBatches;
    state.counters["dynamicDraws"] = stats.dynamicBatches;
    state.counters["dynamicVertices"] = stats.dynamicVertices;
    state.SetLabel(backend->rendererName());
}
BENCHMARK(BM_BattleFrameOpenGL)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same frame through the null backend: the CPU side alone (updates, pushes, sorting,
// batching, building the particle and line geometry).
void BM_BattleFrameCpuOnly(benchmark::State& state) {
    // No OpenGL context is made here, so there is no start-up to fail and no glFinish to wait for.
    NullRenderBackend backend;
    RenderScene scene;
    scene.SetScreenSize(kWidth, kHeight);
    ManualClock clock;
    World world(clock);
    Battlefield field(world);
    for (auto _ : state) {
        clock.Advance(1.0 / 30.0);
        world.Frame(1.0f / 30.0f);
        scene.Render(backend);
    }
    state.counters["meshDraws"] = scene.stats().meshBatches;
}
BENCHMARK(BM_BattleFrameCpuOnly)->Unit(benchmark::kMillisecond);

}  // namespace
