#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.hpp"

namespace GameLogic::Game {

// A frame-numbered list of calls, stepped by its owner once per logic step: each step runs the
// calls of the current frame in the order they were added, then moves to the next frame; at
// `totalFrame` it stops (`run_once`) or starts over (`run_loop`). A plain object, not a
// component: the monster that casts with it keeps one and steps it.
class TimeLine final {
public:
    static constexpr std::int32_t run_once = 0;
    static constexpr std::int32_t run_loop = 1;

    // One call. Two calls are the same when they call the same function on the same object,
    // so adding a call again to a frame that has it changes nothing. A call on a scene object
    // (anything derived from engine::Object) is skipped once that object is destroyed; a plain
    // owner must outlive the timeline. A call made from a std::function equals no other.
    class Action final {
    public:
        using Function = void (*)();
        template <class C>
        using Member = void (C::*)();

        Action(Function function);
        explicit Action(std::function<void()> call);
        template <class O, class C>
        requires std::derived_from<O, C> Action(O& owner, Member<C> member) {
            C& target = owner;
            target_ = static_cast<void*>(&target);
            if constexpr (std::derived_from<O, engine::Object>) {
                tied_ = true;
                owner_ = static_cast<const engine::Object&>(owner).Id();
            }
            static_assert(sizeof(Member<C>) <= sizeof(member_) && std::is_trivially_copyable_v<Member<C>>);
            std::memcpy(member_, &member, sizeof(member));
            memberType_ = &typeid(Member<C>);
            sameMember_ = &SameMember<C>;
            call_ = [&target, member] { (target.*member)(); };
        }

        // Calls it, unless its scene object is gone.
        void operator()() const;
        bool IsOwnerAlive() const { return !tied_ || engine::Object::IsAlive(owner_); }
        friend bool operator==(const Action& a, const Action& b);

    private:
        template <class C>
        static bool SameMember(const Action& a, const Action& b) {
            Member<C> x, y;
            std::memcpy(&x, a.member_, sizeof(x));
            std::memcpy(&y, b.member_, sizeof(y));
            return x == y;
        }

        std::function<void()> call_;
        Function function_ = nullptr;
        void* target_ = nullptr;
        const std::type_info* memberType_ = nullptr;
        bool (*sameMember_)(const Action&, const Action&) = nullptr;
        alignas(void*) unsigned char member_[2 * sizeof(void*)] = {};
        bool tied_ = false;
        engine::ObjectId owner_;
        std::uint64_t unique_ = 0;  // calls from a std::function: a number of their own
    };

    // Stopped, at frame 0, with no calls.
    TimeLine(std::int32_t runType, std::int32_t totalFrame);

    std::int32_t runType;
    std::int32_t totalFrame;
    std::int32_t currentFrame = 0;
    std::map<std::int32_t, std::vector<Action>> calls;
    bool isRun = false;

    // Adds the call to the frame's list unless the same call is already there.
    void AddFrameCall(std::int32_t frame, Action call);
    // Runs from frame 0.
    void Replay();
    void Stop() { isRun = false; }
    // One step, when running. The frame's calls run as they were when the step began; a call
    // that stops or replays the timeline ends the step there (a replay runs frame 0 next). A
    // call that throws ends the step and the exception passes out.
    void OnFrameUpdate();

private:
    std::uint64_t replays_ = 0;
};

}  // namespace GameLogic::Game
