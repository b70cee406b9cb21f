/*
 * Stores calls by frame number and runs those of the current frame on each step. Action wraps
 * three kinds of call behind one std::function and keeps extra identity data beside it, because
 * std::function objects cannot be compared; AddFrameCall relies on that comparison to drop
 * duplicates. Replay has to be called before steps have any effect.
 */
#include "game/scenery/TimeLine.hpp"

#include <algorithm>
#include <atomic>

namespace GameLogic::Game {
namespace {

// Starts at 1 because 0 marks an action that was not made from a std::function.
std::atomic<std::uint64_t> g_nextUnique{1};

}  // namespace

TimeLine::Action::Action(Function function) : function_(function) {
    call_ = [function] {
        if (function)
            function();
    };
}

// Copies keep the number, so an action still equals its own copy.
TimeLine::Action::Action(std::function<void()> call) : call_(std::move(call)), unique_(g_nextUnique++) {}

void TimeLine::Action::operator()() const {
    if (IsOwnerAlive() && call_)
        call_();
}

bool operator==(const TimeLine::Action& a, const TimeLine::Action& b) {
    if (a.unique_ != 0 || b.unique_ != 0)
        return a.unique_ == b.unique_;
    if ((a.memberType_ == nullptr) != (b.memberType_ == nullptr) || a.target_ != b.target_)
        return false;
    // The type test must come first: sameMember_ reads the stored bytes of both actions as a's
    // member type.
    if (a.memberType_ != nullptr)
        return *a.memberType_ == *b.memberType_ && a.sameMember_(a, b);
    return a.function_ == b.function_;
}

TimeLine::TimeLine(std::int32_t type, std::int32_t frames) : runType(type), totalFrame(frames) {}

void TimeLine::AddFrameCall(std::int32_t frame, Action call) {
    std::vector<Action>& list = calls[frame];
    if (std::find(list.begin(), list.end(), call) == list.end())
        list.push_back(std::move(call));
}

void TimeLine::Replay() {
    currentFrame = 0;
    isRun = true;
    // Lets a step in progress notice a replay made by one of its calls, which isRun alone would
    // not show.
    ++replays_;
}

void TimeLine::OnFrameUpdate() {
    if (!isRun)
        return;
    if (auto it = calls.find(currentFrame); it != calls.end()) {
        // A copy, because a call may add to this same frame and reallocate the list during the
        // loop.
        const std::vector<Action> due = it->second;
        const std::uint64_t replays = replays_;
        for (const Action& call : due) {
            call();
            if (!isRun || replays_ != replays)
                return;
        }
    }
    // With totalFrame 3, frames 0, 1 and 2 run; the step of frame 2 then stops the timeline or
    // returns it to 0, so a call added at frame 3 is not reached.
    ++currentFrame;
    if (currentFrame >= totalFrame) {
        if (runType == run_loop)
            currentFrame = 0;
        else
            isRun = false;
    }
}

}  // namespace GameLogic::Game
