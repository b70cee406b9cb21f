#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Ease.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

class Object;
class Transform;
class TweenManager;

enum class LoopType { Restart, Yoyo };

// A handle to a running tween: a value that moves from where it is (or a given start) to a
// target over a duration, after an optional delay, along an easing curve, then calls back.
//
//     Tween::Scale(panel.transform(), Vector3::one, 0.5f).SetEase(Ease::OutBack).OnComplete(done);
//
// Every tween has an owner: the target's GameObject for transform tweens, the given object for
// value tweens (SetOwner changes it). When the owner or the target is destroyed the tween stops
// at once and never calls back. Tweens are stepped once per frame after every Update (a frame
// service of the world), in scaled game time unless told otherwise; a transform tween reads its
// start value when its delay is over. The settings return the handle so they chain; on a tween
// that has ended they do nothing. Main thread only.
class Tween final {
public:
    Tween() = default;

    // World position, local position and local scale of a transform.
    static Tween Move(Transform& target, Vector3 to, float duration);
    static Tween MoveLocal(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, Vector3 to, float duration);
    // A value handed to `setter` each frame. A setter that throws is logged and ends the tween.
    static Tween Value(Object& owner, float from, float to, float duration,
                       std::function<void(float)> setter);
    static Tween Value(Object& owner, Vector3 from, Vector3 to, float duration,
                       std::function<void(Vector3)> setter);
    static Tween Value(Object& owner, Color from, Color to, float duration,
                       std::function<void(Color)> setter);
    // Only a wait: calls `action` after `seconds`, unless the owner is gone by then.
    static Tween DelayedCall(Object& owner, float seconds, std::function<void()> action);

    // Ends every tween that `object` owns or targets (for a GameObject, also those on its
    // transform). With complete, each jumps to its end and calls back first. Returns how many.
    static int KillAll(const Object& object, bool complete = false);

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // loops < 0 repeats until killed (or until the owner goes); Yoyo runs every other loop back.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Steps with the unscaled frame time, so a time scale of 0 does not hold it.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& SetOwner(Object& owner);
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween where it is; with complete, it jumps to its end and calls back first.
    void Kill(bool complete = false);
    // Waiting for its delay or running.
    bool IsActive() const;
    // Seconds of the current loop played (0 while delayed).
    float Elapsed() const;

private:
    friend class TweenManager;
    Tween(std::weak_ptr<TweenManager> manager, std::uint64_t id) : manager_(std::move(manager)), id_(id) {}

    std::weak_ptr<TweenManager> manager_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
