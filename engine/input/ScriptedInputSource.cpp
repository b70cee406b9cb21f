#include "engine/input/ScriptedInputSource.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"

namespace engine {

ScriptedInputSource::ScriptedInputSource(InputScript script)
    : script_(std::move(script)),
      scheduled_(script_.steps().size(), false),
      unplayed_(script_.steps().size(), 0) {
    for (std::size_t i = 0; i < script_.steps().size(); ++i)
        if (script_.steps()[i].frame > 0)
            Schedule(i, script_.steps()[i].frame);
}

std::unique_ptr<ScriptedInputSource> ScriptedInputSource::FromFile(const std::string& path) {
    return std::make_unique<ScriptedInputSource>(InputScript::LoadFile(path));
}

void ScriptedInputSource::Schedule(std::size_t stepIndex, std::int64_t frame) {
    const InputScriptStep& step = script_.steps()[stepIndex];
    scheduled_[stepIndex] = true;
    for (const InputScriptStep::Timed& timed : step.events) {
        timeline_.emplace(frame + timed.frameOffset, Entry{stepIndex, false, timed.event});
        ++unplayed_[stepIndex];
    }
    if (step.quit) {
        timeline_.emplace(frame, Entry{stepIndex, true, {}});
        ++unplayed_[stepIndex];
    }
}

void ScriptedInputSource::Signal(std::string_view name) {
    auto it = signalCounts_.find(name);
    if (it == signalCounts_.end())
        it = signalCounts_.emplace(std::string(name), 0).first;
    const int count = ++it->second;
    // The signal comes during a frame (or before the first one); its steps can play from the next.
    const std::int64_t base = static_cast<std::int64_t>(frameCount()) + 1;
    for (std::size_t i = 0; i < script_.steps().size(); ++i) {
        const InputScriptStep& step = script_.steps()[i];
        if (scheduled_[i] || step.frame > 0 || step.signal != name || step.occurrence != count)
            continue;
        Log::Debug(fmt::format("input script: {} after \"{}\"", step.where, name));
        Schedule(i, base + step.delay);
    }
}

void ScriptedInputSource::OnBeginFrame(int frame) {
    while (!timeline_.empty() && timeline_.begin()->first <= frame) {
        Entry entry = std::move(timeline_.begin()->second);
        timeline_.erase(timeline_.begin());
        --unplayed_[entry.step];
        if (!entry.quit) {
            Push(std::move(entry.event));
            continue;
        }
        quitRequested_ = true;
        if (quitHandler_)
            quitHandler_();
    }
}

bool ScriptedInputSource::Finished() const {
    for (std::size_t i = 0; i < scheduled_.size(); ++i)
        if (!scheduled_[i] || unplayed_[i] > 0)
            return false;
    return queuedCount() == 0;
}

std::vector<std::string> ScriptedInputSource::WaitingSteps() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < scheduled_.size(); ++i) {
        if (scheduled_[i] && unplayed_[i] == 0)
            continue;
        const InputScriptStep& step = script_.steps()[i];
        out.push_back(fmt::format("{}: {}", step.where, step.text));
    }
    return out;
}

int ScriptedInputSource::SignalCount(std::string_view name) const {
    const auto it = signalCounts_.find(name);
    return it == signalCounts_.end() ? 0 : it->second;
}

}  // namespace engine
