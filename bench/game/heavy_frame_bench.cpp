// One rendered frame of the heavy battle (target: under 16 ms at 1280x720): the game itself,
// started in this process as the desktop host starts it (the first scene, the content, the main
// menu, then the battle of the tenth map with the hero), filled as the logic bench fills it,
// drawn through the game's renderer into a hidden window on Mesa's software rasteriser. A frame
// is the world's frame (one logic step and every update), the draw, the swap and glFinish, which
// waits for the rasteriser. About 400 effects are kept in flight as in the logic bench. The last
// frame is kept as heavy_battle_frame.png in this folder.
// Measured on the development machine, release build, with other builds running (load about
// 9 to 15 on 15 cores), median of 3 runs of 300 frames: 75.7 ms a frame (56 ms with only the
// towers' own effects), over the 16 ms target. The frame draws 10,800 meshes in 760 instanced
// batches and 683 dynamic batches; 88 % of the CPU time sampled is spent inside Mesa's software rasteriser
// (its compiled shaders and swrast), about 6 % in the game and engine. Nothing is culled before
// drawing: the meshes outside the camera's view are shaded too.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/game/HeavyBattle.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Directories.hpp"
#include "engine/host/HostServices.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "startup/WuxingGame.hpp"
#include "tests/support/OffscreenGl.hpp"
#include "tests/support/TempDir.hpp"

namespace {

using GameLogic::Control::EffectManager;
using GameLogic::Control::GameControl;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrame = 1.0f / 30.0f;
// Frames the start-up may take to reach the main menu, and the battle to start.
constexpr int kStartFrames = 3000;

// The game in a hidden window, as the desktop host runs it, on a stepped clock.
class GameInWindow {
public:
    GameInWindow() {
        engine::Directories::Configure(data.path(), WX_ASSETS_DIR);
        if (!gl.ok())
            return;
        backend = engine::GlRenderBackend::Create();
        if (!backend)
            return;
        scene = std::make_unique<engine::RenderScene>();
        scene->SetScreenSize(kWidth, kHeight);
        world = std::make_unique<engine::World>(clock);
        services->Attach(*world);
        game.Start(*world);
    }
    ~GameInWindow() {
        if (world) {
            game.Quit();
            world.reset();
        }
        scene.reset();
        backend.reset();
        WuxingGame::ResetStatics();
    }

    bool ok() const { return world != nullptr; }

    // One frame: the world's frame of one logic step, drawn and shown.
    void Frame() {
        clock.Advance(kFrame);
        services->BeginFrame(clock.Seconds());
        world->Frame(kFrame);
        scene->Render(*backend);
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
        glFinish();
    }

    template <class F>
    bool FrameUntil(F done) {
        for (int i = 0; i < kStartFrames && !done(); ++i)
            Frame();
        return done();
    }

    wx_test::TempDir data{"wx-heavy-frame"};
    OffscreenGl gl{kWidth, kHeight};
    std::unique_ptr<engine::HostServices> services =
        std::make_unique<engine::HostServices>(engine::HostServices::Options{});
    std::unique_ptr<engine::GlRenderBackend> backend;
    std::unique_ptr<engine::RenderScene> scene;
    engine::ManualClock clock;
    std::unique_ptr<engine::World> world;
    WuxingGame game;
};

void BM_HeavyBattleFrame(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    GameInWindow run;
    if (!run.ok()) {
        state.SkipWithError(("no window or renderer: " + run.gl.error()).c_str());
        return;
    }
    if (!run.FrameUntil([] { return GameLib::View::UIManager::getUI("mainui") != nullptr; })) {
        state.SkipWithError("the main menu did not open");
        return;
    }
    GameLogic::Data::GameGlobalData::setHeroInBattle(HeavyBattle::kHero);
    GameControl::SwitchMap(HeavyBattle::kMap);
    GameLogic::Game::Level* level = nullptr;
    if (!run.FrameUntil([&] { return (level = GameControl::currentLevel()) != nullptr; })) {
        state.SkipWithError("the battle did not start");
        return;
    }
    run.Frame();
    HeavyBattle::Populate(*level, [&] { run.Frame(); });

    HeavyBattle::ShotTopUp topUp(HeavyBattle::kEffectsInFlight);
    for (auto _ : state) {
        topUp(*level);
        run.Frame();
    }

    state.counters["monsters"] = HeavyBattle::LiveMonsters(*level);
    state.counters["towers"] = static_cast<double>(level->Towers.size());
    state.counters["soldiers"] = HeavyBattle::LiveSoldiers(*level);
    state.counters["hero"] = level->getBattleHero() != nullptr ? 1 : 0;
    state.counters["effects"] = static_cast<double>(EffectManager::effectCount());
    const engine::RenderStats& stats = run.scene->stats();
    state.counters["mesh_batches"] = stats.meshBatches;
    state.counters["meshes"] = stats.meshInstances;
    state.counters["dynamic_batches"] = stats.dynamicBatches;

    run.backend->SetPreserveFrames(true);
    run.Frame();
    const std::string png = (std::filesystem::path(WX_BENCH_OUTPUT_DIR) / "heavy_battle_frame.png").string();
    if (!engine::SaveScreenshot(*run.backend, png))
        state.SkipWithError(("cannot write " + png).c_str());
}
BENCHMARK(BM_HeavyBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3);

}  // namespace
