#include "engine/host/HeadlessHost.hpp"

#include <exception>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Game.hpp"
#include "engine/host/HostServices.hpp"
#include "engine/render/RenderScene.hpp"

namespace engine {

int HeadlessHost::Run(Game& game, int frames) {
    ClearQuitRequest();
    std::unique_ptr<HostServices> services;
    try {
        services = std::make_unique<HostServices>(HostServices::Options{inputScriptPath_, false, false});
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return 1;
    }
    // The render scene outlives the world, so renderers leave it as the world is torn down.
    RenderScene scene;
    World world(clock_);
    services->Attach(world);
    try {
        game.Start(world);
    } catch (const std::exception& e) {
        Log::Error(std::string("the game failed to start: ") + e.what());
        return 1;
    }
    for (int i = 0; i < frames && !QuitRequested(); ++i) {
        clock_.Advance(frameDelta_);
        services->BeginFrame(clock_.Seconds());
        world.Frame(frameDelta_);
        scene.Render(backend_);
        if (services->QuitAsked())
            RequestQuit();
    }
    services->EndScript();
    if (const auto failure = RunFailure()) {
        // A run that failed never got going: nothing of it is worth a quit handler's save.
        Log::Error(*failure);
        return 1;
    }
    game.Quit();
    return 0;
}

}  // namespace engine
