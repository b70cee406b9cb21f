/*
 * Builds tweens and lets their handles change them later. The static functions pick a world's
 * TweenManager, wrap the thing to move in a driver and register it there; the manager then calls
 * the driver's Begin once and Apply on its steps. A handle holds only a weak manager pointer and
 * an id, so each setting looks its record up again and does nothing once the tween has ended or
 * the world is gone.
 */
#include "engine/anim/Tween.hpp"

#include <cmath>
#include <utility>

#include "engine/anim/TweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

enum class TransformProperty { Position, LocalPosition, LocalScale };

// Moves one transform property. The end value is fixed at creation, while the start is read in
// Begin, so a delayed tween sets off from wherever the object is by then.
class TransformDriver final : public TweenDriver {
public:
    TransformDriver(Transform& target, TransformProperty property, Vector3 to)
        : target_(&target), property_(property), to_(to) {}

    // Runs once per tween, not once per loop, so each Restart loop goes back to the same start
    // value.
    void Begin() override {
        if (Transform* t = target_.Get())
            from_ = Read(*t);
    }
    void Apply(float eased) override {
        Transform* t = target_.Get();
        if (!t)
            return;
        // Unclamped, so Back and Elastic can pass the target: from 0 to 10, an eased value of 1.09
        // gives 10.9.
        const Vector3 value = Vector3::LerpUnclamped(from_, to_, eased);
        switch (property_) {
            case TransformProperty::Position:
                t->SetPosition(value);
                break;
            case TransformProperty::LocalPosition:
                t->SetLocalPosition(value);
                break;
            case TransformProperty::LocalScale:
                t->SetLocalScale(value);
                break;
        }
    }

private:
    Vector3 Read(const Transform& t) const {
        switch (property_) {
            case TransformProperty::Position:
                return t.position();
            case TransformProperty::LocalPosition:
                return t.localPosition();
            case TransformProperty::LocalScale:
                return t.localScale();
        }
        return {};
    }

    Ref<Transform> target_;
    TransformProperty property_;
    Vector3 from_;
    Vector3 to_;
};

// One overload per value type lets ValueDriver pick the right blend; a new type needs its own Mix
// here.
float Mix(float a, float b, float t) {
    return Mathf::LerpUnclamped(a, b, t);
}
Vector3 Mix(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
Color Mix(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

// Needs no Begin, because the start value is given by the caller and does not change during a
// delay.
template <class V>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(V from, V to, std::function<void(V)> setter)
        : from_(from), to_(to), setter_(std::move(setter)) {}
    void Apply(float eased) override {
        // Calling an empty std::function would throw and end the tween; with this check it runs
        // its time and still completes.
        if (setter_)
            setter_(Mix(from_, to_, eased));
    }

private:
    V from_;
    V to_;
    std::function<void(V)> setter_;
};

// Moves nothing; it gives DelayedCall a record whose delay and completion callback do the work.
class WaitDriver final : public TweenDriver {
public:
    void Apply(float) override {}
};

// Components are asked through their GameObject. An object of another kind has no world to ask
// here, so its tween goes to the current one.
World& WorldOf(const Object& object) {
    if (const auto* component = dynamic_cast<const Component*>(&object))
        return component->gameObject().world();
    if (const auto* gameObject = dynamic_cast<const GameObject*>(&object))
        return gameObject->world();
    return World::Current();
}

// Records the GameObject as owner and the transform as target. The two ids let KillAll find the
// tween by either one, even after SetOwner has replaced the owner.
Tween StartOn(Transform& target, TransformProperty property, Vector3 to, float duration) {
    GameObject& owner = target.gameObject();
    return TweenManager::For(owner.world())
        .Start(owner, target.Id(), duration, std::make_unique<TransformDriver>(target, property, to));
}

// The target id stays empty, so only the owner's life decides whether the tween goes on.
template <class V>
Tween StartValue(Object& owner, V from, V to, float duration, std::function<void(V)> setter) {
    return TweenManager::For(WorldOf(owner))
        .Start(owner, {}, duration, std::make_unique<ValueDriver<V>>(from, to, std::move(setter)));
}

}  // namespace

Tween Tween::Move(Transform& target, Vector3 to, float duration) {
    return StartOn(target, TransformProperty::Position, to, duration);
}
Tween Tween::MoveLocal(Transform& target, Vector3 to, float duration) {
    return StartOn(target, TransformProperty::LocalPosition, to, duration);
}
Tween Tween::Scale(Transform& target, Vector3 to, float duration) {
    return StartOn(target, TransformProperty::LocalScale, to, duration);
}

Tween Tween::Value(Object& owner, float from, float to, float duration, std::function<void(float)> setter) {
    return StartValue(owner, from, to, duration, std::move(setter));
}
Tween Tween::Value(Object& owner, Vector3 from, Vector3 to, float duration,
                   std::function<void(Vector3)> setter) {
    return StartValue(owner, from, to, duration, std::move(setter));
}
Tween Tween::Value(Object& owner, Color from, Color to, float duration, std::function<void(Color)> setter) {
    return StartValue(owner, from, to, duration, std::move(setter));
}

// A tween of no length completes on the first step after its delay, which is when the action runs.
Tween Tween::DelayedCall(Object& owner, float seconds, std::function<void()> action) {
    Tween tween = TweenManager::For(WorldOf(owner)).Start(owner, {}, 0.0f, std::make_unique<WaitDriver>());
    return tween.SetDelay(seconds).OnComplete(std::move(action));
}

int Tween::KillAll(const Object& object, bool complete) {
    TweenManager& manager = TweenManager::For(WorldOf(object));
    int killed = manager.KillAll(object.Id(), complete);
    // The first pass has already ended the tweens this object owns, so the second adds only those
    // on its transform that belong to another owner, and none is counted twice.
    if (const auto* gameObject = dynamic_cast<const GameObject*>(&object))
        killed += manager.KillAll(gameObject->transform().Id(), complete);
    return killed;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative, infinite and NaN delays become 0; an infinite one would hold the tween forever.
    if (auto manager = manager_.lock())
        if (auto* record = manager->Find(id_))
            record->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto manager = manager_.lock())
        if (auto* record = manager->Find(id_))
            record->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto manager = manager_.lock()) {
        if (auto* record = manager->Find(id_)) {
            // Any negative count is stored as -1, endless, and 0 becomes 1. With Yoyo, 3 loops end
            // at the target and 2 end back at the start.
            record->loops = loops < 0 ? -1 : std::max(1, loops);
            record->loopType = type;
        }
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto manager = manager_.lock())
        if (auto* record = manager->Find(id_))
            record->ignoreTimeScale = ignore;
    return *this;
}

// Replaces only the owner. A transform tween keeps its target and still stops when that transform
// is destroyed.
Tween& Tween::SetOwner(Object& owner) {
    if (auto manager = manager_.lock()) {
        if (auto* record = manager->Find(id_)) {
            record->owner = owner.Id();
            record->ownerName = owner.DebugName();
        }
    }
    return *this;
}

// Keeps one callback; a second call replaces the first.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto manager = manager_.lock())
        if (auto* record = manager->Find(id_))
            record->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto manager = manager_.lock())
        manager->Kill(id_, complete);
}

bool Tween::IsActive() const {
    auto manager = manager_.lock();
    const auto* record = manager ? manager->Find(id_) : nullptr;
    // A record outlives its owner until the manager's next step, so the owner is checked here as
    // well.
    return record && manager->OwnerAlive(*record);
}

// Starts again with each loop: 0.6 s into a looping 0.5 s tween this gives 0.1. An ended tween
// also gives 0, so use IsActive to tell it from a waiting one.
float Tween::Elapsed() const {
    auto manager = manager_.lock();
    const auto* record = manager ? manager->Find(id_) : nullptr;
    return record ? static_cast<float>(record->elapsed) : 0.0f;
}

}  // namespace engine
