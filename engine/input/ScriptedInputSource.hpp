#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.hpp"
#include "engine/input/InputSource.hpp"

namespace engine {

// Plays an InputScript: each step's events are pushed in the frame the step names, or once the
// game has reported the signal the step waits for (Input::Signal). The host creates it for
// --input-script FILE, installs it with Input::SetSource and calls BeginFrame before every
// world frame, exactly like the device source it replaces.
class ScriptedInputSource final : public InputSource {
public:
    explicit ScriptedInputSource(InputScript script);
    // Throws InputScriptError when the file cannot be read or a line is wrong.
    static std::unique_ptr<ScriptedInputSource> FromFile(const std::string& path);

    void Signal(std::string_view name) override;

    // Called in the frame of a "quit" step (the host passes its quit request). Without one,
    // the step only sets quitRequested.
    void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
    bool quitRequested() const { return quitRequested_; }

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
    struct Entry {
        std::size_t step;
        bool quit;
        InputEvent event;
    };

    void Schedule(std::size_t stepIndex, std::int64_t frame);

    InputScript script_;
    std::vector<bool> scheduled_;  // per step
    std::vector<int> unplayed_;    // per step: entries still on the timeline
    // Frame -> what happens in it, in the order it was scheduled.
    std::multimap<std::int64_t, Entry> timeline_;
    std::map<std::string, int, std::less<>> signalCounts_;
    std::function<void()> quitHandler_;
    bool quitRequested_ = false;
};

}  // namespace engine
