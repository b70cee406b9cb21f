/*
 * Plays a parsed script by pushing its events into the base class's queue at the right frames.
 * Steps with a frame number are scheduled at construction, the others when Signal reports their
 * moment; both go through Schedule into timeline_, which OnBeginFrame drains into Play.
 * Expectations wait in a list of their own until Signal meets them or their last frame passes.
 * unplayed_ counts what a step still owes, so whoever adds or removes an entry or expectation has
 * to keep it in step.
 */
#include "engine/input/ScriptedInputSource.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"

namespace engine {
namespace {
// Failure messages name the step by its line, cut to this much.
constexpr std::size_t kQuotedStep = 100;
}  // namespace

// The other vectors are sized from script_, not from the moved-from parameter, so script_ has to
// be declared before them in the class.
ScriptedInputSource::ScriptedInputSource(InputScript script)
    : script_(std::move(script)),
      scheduled_(script_.steps().size(), false),
      unplayed_(script_.steps().size(), 0),
      resolved_(script_.steps().size()),
      failed_(script_.steps().size(), false) {
    for (std::size_t i = 0; i < script_.steps().size(); ++i) {
        const InputScriptStep& step = script_.steps()[i];
        // With a count of 0 to beat, even a signal reported before the first frame meets this
        // expectation.
        if (step.fromStart) {
            scheduled_[i] = true;
            ++unplayed_[i];
            expectations_.push_back({i, 0, step.within});
        } else if (step.frame > 0) {
            Schedule(i, step.frame);
        }
    }
}

std::unique_ptr<ScriptedInputSource> ScriptedInputSource::FromFile(const std::string& path) {
    return std::make_unique<ScriptedInputSource>(InputScript::LoadFile(path));
}

// Frames are 64-bit here, so adding offsets and delays to a large frame number does not overflow
// an int.
void ScriptedInputSource::Schedule(std::size_t stepIndex, std::int64_t frame) {
    const InputScriptStep& step = script_.steps()[stepIndex];
    scheduled_[stepIndex] = true;
    for (std::size_t t = 0; t < step.events.size(); ++t) {
        timeline_.emplace(frame + step.events[t].frameOffset,
                          Entry{stepIndex, EntryKind::Event, static_cast<int>(t)});
        ++unplayed_[stepIndex];
    }
    if (step.quit) {
        timeline_.emplace(frame, Entry{stepIndex, EntryKind::Quit, -1});
        ++unplayed_[stepIndex];
    }
    if (!step.expected.empty()) {
        timeline_.emplace(frame, Entry{stepIndex, EntryKind::Expect, -1});
        ++unplayed_[stepIndex];
    }
    if (!step.screenshot.empty()) {
        timeline_.emplace(frame, Entry{stepIndex, EntryKind::Screenshot, -1});
        ++unplayed_[stepIndex];
    }
}

void ScriptedInputSource::Signal(std::string_view name) {
    auto it = signalCounts_.find(name);
    if (it == signalCounts_.end())
        it = signalCounts_.emplace(std::string(name), 0).first;
    const int count = ++it->second;
    // An expectation is met by a report newer than its start: one that began after two reports has
    // countBefore 2 and goes when the count reaches 3.
    std::erase_if(expectations_, [&](const Expectation& e) {
        if (script_.steps()[e.step].expected != name || count <= e.countBefore)
            return false;
        --unplayed_[e.step];
        return true;
    });
    // The signal comes during a frame (or before the first one); its steps can play from the next.
    const std::int64_t base = static_cast<std::int64_t>(frameCount()) + 1;
    // A signal in frame 10 gives base 11, so a step with +5 plays in frame 16.
    for (std::size_t i = 0; i < script_.steps().size(); ++i) {
        const InputScriptStep& step = script_.steps()[i];
        if (scheduled_[i] || step.frame > 0 || step.fromStart || step.signal != name ||
            step.occurrence != count)
            continue;
        Log::Debug(fmt::format("input script: {} after \"{}\"", step.where, name));
        Schedule(i, base + step.delay);
    }
}

void ScriptedInputSource::OnBeginFrame(int frame) {
    // The last frame itself still counts: "within 60" started in frame 300 ends at 360 and fails
    // as frame 361 begins.
    std::erase_if(expectations_, [&](const Expectation& e) {
        if (frame <= e.lastFrame)
            return false;
        const InputScriptStep& step = script_.steps()[e.step];
        Fail(e.step, fmt::format("{} did not come within {} frames", QuoteShort(step.expected), step.within));
        --unplayed_[e.step];
        return true;
    });
    while (!timeline_.empty() && timeline_.begin()->first <= frame) {
        // The entry is copied and erased before Play, so the loop holds no iterator into timeline_
        // while handlers run.
        const Entry entry = timeline_.begin()->second;
        timeline_.erase(timeline_.begin());
        --unplayed_[entry.step];
        Play(entry, frame);
    }
}

void ScriptedInputSource::Play(const Entry& entry, int frame) {
    const InputScriptStep& step = script_.steps()[entry.step];
    switch (entry.kind) {
        case EntryKind::Event: {
            const InputScriptStep::Timed& timed = step.events[static_cast<std::size_t>(entry.timed)];
            InputEvent event = timed.event;
            // Points given only in pixels already have their position from parsing. With objects,
            // it is worked out here: a drag event with along 0.25 between x 100 and x 300 lands at
            // 150.
            if (timed.from >= 0 && step.NamesObjects()) {
                if (!ResolvePoints(entry.step))
                    return;
                const std::vector<Vector2>& points = *resolved_[entry.step];
                event.position = Vector2::Lerp(points[static_cast<std::size_t>(timed.from)],
                                               points[static_cast<std::size_t>(timed.to)], timed.along);
            }
            Push(std::move(event));
            return;
        }
        case EntryKind::Quit:
            // Set before the handler runs, and also without one, so the request can be read either
            // way.
            quitRequested_ = true;
            if (quitHandler_)
                quitHandler_();
            return;
        case EntryKind::Screenshot: {
            const std::optional<std::string> problem =
                screenshotHandler_ ? screenshotHandler_(step.screenshot)
                                   : std::optional<std::string>("nothing here takes screenshots");
            if (problem)
                Fail(entry.step, *problem);
            return;
        }
        case EntryKind::Expect:
            // OnBeginFrame has just counted this entry as played, but the step still owes its
            // moment, so the count goes back up. The current signal count is taken before the game
            // runs this frame, so a report later in the same frame is enough.
            ++unplayed_[entry.step];
            expectations_.push_back(
                {entry.step, SignalCount(step.expected), std::int64_t{frame} + step.within});
            return;
    }
}

// Looks up a step's points once, at its first event that needs them, and keeps them, so a drag
// holds its course even if the objects move. A failed step is not looked up again, which avoids
// one failure message per event.
bool ScriptedInputSource::ResolvePoints(std::size_t stepIndex) {
    if (failed_[stepIndex])
        return false;
    if (resolved_[stepIndex])
        return true;
    std::vector<Vector2> points;
    for (const ScriptPoint& point : script_.steps()[stepIndex].points) {
        if (!point.object) {
            points.push_back(point.pixels);
            continue;
        }
        if (!resolver_) {
            Fail(stepIndex, "nothing here finds objects by path");
            return false;
        }
        const ScriptTarget target = resolver_(*point.object);
        if (!target.point) {
            Fail(stepIndex, fmt::format("@{}: {}", point.object->text, target.problem));
            return false;
        }
        points.push_back(*target.point);
    }
    resolved_[stepIndex] = std::move(points);
    return true;
}

// The first failure is the one kept and handed to the handler; later ones are only logged.
void ScriptedInputSource::Fail(std::size_t stepIndex, const std::string& what) {
    failed_[stepIndex] = true;
    const InputScriptStep& step = script_.steps()[stepIndex];
    std::string message =
        fmt::format("input script {} ({}): {}", step.where, QuoteShort(step.text, kQuotedStep), what);
    if (failure_) {
        Log::Error(message);
        return;
    }
    failure_ = message;
    if (failureHandler_)
        failureHandler_(std::move(message));
}

void ScriptedInputSource::EndRun() {
    // A run a failed step cut short owes nothing more.
    if (failure_)
        expectations_.clear();
    // If several expectations are open, the first becomes the run's failure and the rest are
    // logged.
    for (const Expectation& e : expectations_) {
        const InputScriptStep& step = script_.steps()[e.step];
        Fail(e.step, fmt::format("the run ended before {} came", QuoteShort(step.expected)));
        --unplayed_[e.step];
    }
    expectations_.clear();
}

// A step whose signal never came keeps this false, and so does an event still queued, such as a
// release held back for a frame.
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
