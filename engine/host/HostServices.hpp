#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;
class InputSource;
class ScriptedInputSource;
class SdlInputSource;
class SdlMixerBackend;

// The per-run services both hosts set up around the world: the input source (the device, or
// a script from --input-script), world-object pointer events, and the audio backend. Made
// before the game starts, torn down after the world has gone.
class HostServices final {
public:
    struct Options {
        std::string inputScriptPath;  // empty: device input (desktop) or none (headless)
        bool deviceInput = false;     // listen to SDL events (desktop only)
        bool openAudio = false;       // open the sound device (desktop only); else the null backend
        bool screenshots = false;     // the host can write drawn frames (a script's "screenshot" steps)
    };

    // Throws std::runtime_error naming the script file and line when the script is wrong.
    explicit HostServices(const Options& options);
    ~HostServices();
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    // Before game.Start: pointer events and the script's @PATH steps need the world.
    void Attach(World& world);
    // Once per frame, before the world's frame.
    void BeginFrame(double nowSeconds);
    // After the world's frame: the back key (Escape) went down, or the script asked to quit.
    bool QuitAsked() const;
    // After the frame is drawn: the files the script wants this frame written to, once each.
    std::vector<std::string> TakeScreenshotRequests();
    // The script's "screenshot" step could not be written: the run fails naming the file.
    void ScreenshotFailed(const std::string& file);
    // The run ends: a script's expectation still waiting fails the run (FailRun), and what the
    // script still waited for is reported.
    void EndScript();

private:
    std::unique_ptr<ScriptedInputSource> script_;
    std::vector<std::string> screenshotRequests_;
    std::unique_ptr<SdlInputSource> device_;
    int listenerId_ = 0;
    std::unique_ptr<SdlMixerBackend> mixer_;
};

}  // namespace engine
