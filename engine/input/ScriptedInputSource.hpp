#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.hpp"
#include "engine/input/InputSource.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

// What the host found at an object path: the screen point to act at, or why there is none.
struct ScriptTarget final {
    std::optional<Vector2> point;
    std::string problem;  // when there is no point: "Canvas has no child \"x\""
};

// Plays an InputScript: each step's events are pushed in the frame the step names, or once the
// game has reported the signal the step waits for (Input::Signal). The host creates it for
// --input-script FILE, installs it with Input::SetSource and calls BeginFrame before every
// world frame, exactly like the device source it replaces.
//
// Steps that name objects (@PATH) ask the host's target resolver where they are when they
// play; the input library knows nothing of scenes or widgets. A failed step (a path that names
// nothing, a moment that did not come in time) goes to the failure handler, which ends the run.
class ScriptedInputSource final : public InputSource {
public:
    using TargetResolver = std::function<ScriptTarget(const ObjectPath& path)>;
    using FailureHandler = std::function<void(std::string message)>;
    // Takes note of a "screenshot FILE" step in its frame; returns why it cannot, if it cannot.
    using ScreenshotHandler = std::function<std::optional<std::string>(const std::string& file)>;

    explicit ScriptedInputSource(InputScript script);
    // Throws InputScriptError when the file cannot be read or a line is wrong.
    static std::unique_ptr<ScriptedInputSource> FromFile(const std::string& path);

    void Signal(std::string_view name) override;

    // Called in the frame of a "quit" step (the host passes its quit request). Without one,
    // the step only sets quitRequested.
    void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
    bool quitRequested() const { return quitRequested_; }
    void SetTargetResolver(TargetResolver resolver) { resolver_ = std::move(resolver); }
    // Without one, a "screenshot" step fails.
    void SetScreenshotHandler(ScreenshotHandler handler) { screenshotHandler_ = std::move(handler); }
    // Called once, with "input script FILE:LINE (the step): what went wrong". Without one, the
    // failure is only kept (failure()).
    void SetFailureHandler(FailureHandler handler) { failureHandler_ = std::move(handler); }
    const std::optional<std::string>& failure() const { return failure_; }

    // The run ends: an expectation still waiting for its moment fails.
    void EndRun();

    // Every step has played and every event has taken effect.
    bool Finished() const;
    // Steps that have not played yet, as "file:line: text": a run that ends with some left
    // usually waited for a signal that never came.
    std::vector<std::string> WaitingSteps() const;
    // How often each signal has been reported so far.
    int SignalCount(std::string_view name) const;

protected:
    void OnBeginFrame(int frame) override;

private:
    enum class EntryKind { Event, Quit, Expect, Screenshot };
    struct Entry {
        std::size_t step;
        EntryKind kind;
        int timed;  // the step's event, for EntryKind::Event
    };
    // An "expect" step that has begun: its moment must be reported by the end of `lastFrame`.
    struct Expectation {
        std::size_t step;
        int countBefore;
        std::int64_t lastFrame;
    };

    void Schedule(std::size_t stepIndex, std::int64_t frame);
    void Play(const Entry& entry, int frame);
    // The step's points as screen pixels, looked up at its first event; false once it failed.
    bool ResolvePoints(std::size_t stepIndex);
    void Fail(std::size_t stepIndex, const std::string& what);

    InputScript script_;
    std::vector<bool> scheduled_;                                // per step
    std::vector<int> unplayed_;                                  // per step: entries still on the timeline
    std::vector<std::optional<std::vector<Vector2>>> resolved_;  // per step
    std::vector<bool> failed_;                                   // per step
    // Frame -> what happens in it, in the order it was scheduled.
    std::multimap<std::int64_t, Entry> timeline_;
    std::vector<Expectation> expectations_;
    std::map<std::string, int, std::less<>> signalCounts_;
    std::function<void()> quitHandler_;
    TargetResolver resolver_;
    ScreenshotHandler screenshotHandler_;
    FailureHandler failureHandler_;
    std::optional<std::string> failure_;
    bool quitRequested_ = false;
};

}  // namespace engine
