/*
 * Connects a run's input and audio objects to the global Input and Audio front ends, and
 * disconnects them at the end. The constructor picks a script or the device as input, Attach gives
 * the script a world to find objects in, and BeginFrame drives the source each frame. Script
 * requests come back through RequestQuit, FailRun and the screenshot list, which the host checks
 * after the world's frame.
 */
#include "engine/host/HostServices.hpp"

#include <SDL2/SDL.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/audio/Audio.hpp"
#include "engine/audio/SdlMixerBackend.hpp"
#include "engine/core/Log.hpp"
#include "engine/host/EventListeners.hpp"
#include "engine/host/Game.hpp"
#include "engine/host/ScriptTargets.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/input/SdlInputSource.hpp"
#include "engine/physics/PointerEvents.hpp"

namespace engine {

HostServices::HostServices(const Options& options) {
    // A script takes the place of the device: with a path given, no SDL listener is added even
    // when deviceInput is set.
    if (!options.inputScriptPath.empty()) {
        try {
            script_ = ScriptedInputSource::FromFile(options.inputScriptPath);
        } catch (const InputScriptError& e) {
            throw std::runtime_error(std::string("bad input script: ") + e.what());
        }
        script_->SetQuitHandler(RequestQuit);
        script_->SetFailureHandler(FailRun);
        if (options.screenshots)
            script_->SetScreenshotHandler([this](const std::string& file) -> std::optional<std::string> {
                // The file is only queued here, because the frame it should show is not drawn yet;
                // TakeScreenshotRequests hands it over later.
                screenshotRequests_.push_back(file);
                return std::nullopt;
            });
        else
            script_->SetScreenshotHandler([](const std::string&) -> std::optional<std::string> {
                return "screenshots need the window, not --headless";
            });
        Input::SetSource(script_.get());
    } else if (options.deviceInput) {
        device_ = std::make_unique<SdlInputSource>();
        SdlInputSource* device = device_.get();
        listenerId_ = AddEventListener([device](const SDL_Event& event) { device->HandleEvent(event); });
        Input::SetSource(device);
    }
    if (options.openAudio) {
        mixer_ = SdlMixerBackend::Open();
        if (mixer_)
            Audio::SetBackend(mixer_.get());
    }
}

HostServices::~HostServices() {
    // The listener holds a raw pointer to device_, and Input and Audio point at members too. All
    // are cut off here, before the members are destroyed.
    if (listenerId_)
        RemoveEventListener(listenerId_);
    Input::SetSource(nullptr);
    Audio::SetBackend(nullptr);
}

void HostServices::Attach(World& world) {
    PointerEvents::For(world);
    // The resolver keeps a reference to the world, so the script must not begin a frame after that
    // world is gone.
    if (script_)
        script_->SetTargetResolver(
            [&world](const ObjectPath& path) { return FindScriptTarget(world, path); });
}

void HostServices::BeginFrame(double nowSeconds) {
    if (script_)
        script_->BeginFrame(nowSeconds);
    if (device_)
        device_->BeginFrame(nowSeconds);
}

bool HostServices::QuitAsked() const {
    return Input::GetKeyDown(Key::Escape) || (script_ && script_->quitRequested());
}

std::vector<std::string> HostServices::TakeScreenshotRequests() {
    return std::exchange(screenshotRequests_, {});
}

void HostServices::ScreenshotFailed(const std::string& file) {
    FailRun("input script: the screenshot \"" + file + "\" could not be written");
}

void HostServices::EndScript() {
    if (!script_)
        return;
    // EndRun can still fail the run, so a host reads RunFailure only after this call.
    script_->EndRun();
    if (script_->Finished())
        return;
    // Debug level: a run the script itself ended (a key step's release, say) leaves steps too.
    for (const std::string& step : script_->WaitingSteps())
        Log::Debug("input script step not played: " + step);
}

}  // namespace engine
