/*
 * Opens the window and GL context, then drives a game frame by frame until a frame limit or a quit
 * request ends the loop. Each pass drains SDL events, starts the services' frame, advances the
 * world, renders the scene, saves requested screenshots and swaps buffers. Teardown leans on
 * declaration order: C++ destroys locals in reverse, so world, scene, backend and services are
 * gone before the Window releases the context they drew with. The early returns unwind the same
 * way, so code added here must keep that order.
 */
#include "engine/host/DesktopHost.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/host/EventListeners.hpp"
#include "engine/host/FramePacer.hpp"
#include "engine/host/Game.hpp"
#include "engine/host/HostServices.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"

namespace engine {
namespace {

// Start-up failures are shown, not only logged: on the terminal, and in a dialog when there is
// a desktop to show it on.
void ShowStartupFailure(const std::string& message) {
    Log::Error(message);
    // SDL reports no driver until video has started, so a failed SDL_InitSubSystem is logged
    // without a dialog.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) != "offscreen" && std::string(driver) != "dummy")
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Wuxing TD", message.c_str(), nullptr);
}

// The SDL pieces in the order they must be released.
struct Window {
    // Each member stays null or false until its step succeeds, so an early return releases just
    // what was acquired.
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    ~Window() {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        if (videoStarted)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// The counter's origin is arbitrary, so only differences between two calls mean anything.
double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Zero and negative waits return early, since a negative value must not reach the unsigned cast.
// The cast drops fractions of a millisecond: 0.0125 s sleeps for 12 ms.
void Wait(double seconds) {
    if (seconds <= 0.0)
        return;
    SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

}  // namespace

int DesktopHost::Run(Game& game) {
    // A quit request left from before this call would otherwise end the run after its first frame.
    ClearQuitRequest();
    Window win;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ShowStartupFailure(
            fmt::format("cannot open a window: {}; run with --headless to play without one", SDL_GetError()));
        return 1;
    }
    win.videoStarted = true;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    win.window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options_.width, options_.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!win.window) {
        ShowStartupFailure(
            fmt::format("cannot open a {}x{} window: {}", options_.width, options_.height, SDL_GetError()));
        return 1;
    }
    win.context = SDL_GL_CreateContext(win.window);
    if (!win.context) {
        ShowStartupFailure(
            fmt::format("cannot get an OpenGL 3.3 core context: {}; update the graphics driver, "
                        "or run with --headless",
                        SDL_GetError()));
        return 1;
    }
    // The host paces frames itself; waiting for vertical sync as well would halve the rate.
    SDL_GL_SetSwapInterval(0);

    // Changes only when the final screenshot fails, which still lets the game quit normally; the
    // other failures return 1 directly.
    int exitCode = 0;
    {
        // Declared outside the try so it lives past it, and before the world so it outlives the
        // world attached to it.
        std::unique_ptr<HostServices> services;
        try {
            services = std::make_unique<HostServices>(HostServices::Options{
                options_.inputScriptPath, options_.inputScriptPath.empty(), true, true});
        } catch (const std::exception& e) {
            ShowStartupFailure(e.what());
            return 1;
        }
        // Needs the context made current by SDL_GL_CreateContext above.
        std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create();
        if (!backend) {
            ShowStartupFailure("the renderer cannot start on this OpenGL driver (see the log above)");
            return 1;
        }
        Log::Debug(fmt::format("rendering with {}", backend->rendererName()));
        // A script may ask for any frame, so frames are kept whenever one plays.
        backend->SetPreserveFrames(!options_.screenshotPath.empty() || !options_.inputScriptPath.empty());

        // The render scene outlives the world, so renderers leave it as the world is torn down.
        RenderScene scene;
        int drawableWidth = 0, drawableHeight = 0;
        // Asks for the real size in pixels, since the window may not get the size in the options.
        SDL_GL_GetDrawableSize(win.window, &drawableWidth, &drawableHeight);
        scene.SetScreenSize(drawableWidth, drawableHeight);

        World world;
        // Attached before the game starts, so Start already runs in a world that has its services.
        services->Attach(world);
        try {
            game.Start(world);
        } catch (const std::exception& e) {
            ShowStartupFailure(std::string("the game failed to start: ") + e.what());
            return 1;
        }

        FramePacer pacer(TargetFrameRate());
        // The pacer and the first delta share this starting time, so loading done in Start is not
        // counted as frame time.
        double last = Seconds();
        pacer.Start(last);
        // A negative limit never stops the loop, 0 runs no frame, and 3 runs frames 0, 1 and 2.
        for (int frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                DispatchEvent(event);
                if (event.type == SDL_QUIT) {
                    // Only records the request; the frame goes on and the check after the swap
                    // ends the loop.
                    RequestQuit();
                } else if (event.type == SDL_WINDOWEVENT) {
                    const auto kind = event.window.event;
                    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
                        const bool focused = kind == SDL_WINDOWEVENT_FOCUS_GAINED;
                        Guarded("Game", "FocusChanged", [&] { game.FocusChanged(focused); });
                    } else if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        // The new size reaches the scene before this pass updates and renders.
                        SDL_GL_GetDrawableSize(win.window, &drawableWidth, &drawableHeight);
                        scene.SetScreenSize(drawableWidth, drawableHeight);
                    }
                }
            }
            const double now = Seconds();
            services->BeginFrame(now);
            // Subtract as doubles, then narrow: at a counter of 100000 s, neighbouring floats are
            // about 0.008 s apart, half a frame at 60 Hz.
            world.Frame(static_cast<float>(now - last));
            last = now;
            scene.Render(*backend);
            // Taken after Render, so requests made during this frame get this frame's picture, and
            // before the swap, which leaves the back buffer undefined.
            for (const std::string& file : services->TakeScreenshotRequests()) {
                if (SaveScreenshot(*backend, file))
                    Log::Debug("wrote frame " + std::to_string(frame + 1) + " to " + file);
                else
                    services->ScreenshotFailed(file);
            }
            SDL_GL_SwapWindow(win.window);
            // The back key (Escape): the game has seen it this frame, then the run ends.
            if (services->QuitAsked())
                RequestQuit();
            if (QuitRequested())
                break;
            // Reading the rate again on each pass lets a change made by the game apply to the very
            // next wait. The time is sampled after the swap, so drawing counts towards the frame.
            pacer.SetFrameRate(TargetFrameRate());
            Wait(pacer.WaitAfterFrame(Seconds()));
        }

        if (!options_.screenshotPath.empty()) {
            if (SaveScreenshot(*backend, options_.screenshotPath))
                Log::Debug("wrote the last frame to " + options_.screenshotPath);
            else
                exitCode = 1;
        }
        services->EndScript();
        // Checked after EndScript, so a failure reported there counts too. This exit skips the
        // game's Quit and returns 1 whatever exitCode holds.
        if (const auto failure = RunFailure()) {
            ShowStartupFailure(*failure);
            return 1;
        }
        // Runs while the world, scene and services still exist, so the game can use them one last
        // time.
        Guarded("Game", "Quit", [&] { game.Quit(); });
        // The world goes first (renderers leave the scene), then the scene, then the backend
        // while its context is still current.
    }
    return exitCode;
}

}  // namespace engine
