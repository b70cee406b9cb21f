#include "engine/anim/TweenManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

// Frame deltas are floats summed over many frames; a tween of 0.5 s at 1/30 s per frame must end
// on its 15th frame, not the 16th.
constexpr double kTimeSlack = 1e-5;

struct ManagerEntry {
    World* world;
    std::weak_ptr<TweenManager> manager;
};

// The world keeps its manager alive through the frame service that steps it, so an entry
// expires exactly when its world is gone.
std::vector<ManagerEntry>& Registry() {
    static std::vector<ManagerEntry> registry;
    return registry;
}

}  // namespace

TweenManager& TweenManager::For(World& world) {
    std::vector<ManagerEntry>& registry = Registry();
    std::erase_if(registry, [](const ManagerEntry& entry) { return entry.manager.expired(); });
    for (const ManagerEntry& entry : registry)
        if (entry.world == &world)
            return *entry.manager.lock();
    std::shared_ptr<TweenManager> manager(new TweenManager(world));
    world.AddFrameService([manager] { manager->Step(); });
    registry.push_back({&world, manager});
    return *manager;
}

Tween TweenManager::Start(const Object& owner, ObjectId target, float duration,
                          std::unique_ptr<TweenDriver> driver) {
    auto record = std::make_unique<Record>();
    record->id = nextId_++;
    record->owner = owner.Id();
    record->ownerName = owner.DebugName();
    record->target = target;
    record->driver = std::move(driver);
    record->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    const std::uint64_t id = record->id;
    records_.push_back(std::move(record));
    return Tween(weak_from_this(), id);
}

TweenManager::Record* TweenManager::Find(std::uint64_t id) {
    for (const auto& record : records_)
        if (record->id == id)
            return record->dead ? nullptr : record.get();
    return nullptr;
}

const TweenManager::Record* TweenManager::Find(std::uint64_t id) const {
    return const_cast<TweenManager*>(this)->Find(id);
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        records_.begin(), records_.end(), [this](const auto& r) { return !r->dead && OwnerAlive(*r); }));
}

bool TweenManager::OwnerAlive(const Record& record) const {
    return Object::IsAlive(record.owner) && (!record.target || Object::IsAlive(record.target));
}

void TweenManager::Step() {
    const Time& time = world_.time();
    ++stepping_;
    // Tweens started by callbacks during the walk wait for the next frame.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = *records_[i];
        if (record.dead)
            continue;
        if (!OwnerAlive(record)) {
            record.dead = true;  // its owner is gone: it stops without a word
            continue;
        }
        Advance(record, record.ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime());
    }
    --stepping_;
    DropDead();
}

void TweenManager::Advance(Record& record, double delta) {
    if (record.delayElapsed + kTimeSlack < record.delay) {
        record.delayElapsed += delta;
        if (record.delayElapsed + kTimeSlack < record.delay)
            return;
        delta = record.delayElapsed - record.delay;  // what is left of this frame after the delay
    }
    if (!record.started) {
        record.started = true;
        const bool ok = Guarded(record.ownerName, "tween start", [&] { record.driver->Begin(); });
        if (!ok || record.dead) {
            record.dead = true;
            return;
        }
    }
    if (record.duration <= 0.0f) {
        // A loop of no length takes one frame, so an endless one cannot spin.
        ++record.completedLoops;
        if (record.loops >= 0 && record.completedLoops >= record.loops) {
            Complete(record);
            return;
        }
        ApplyAt(record, 1.0);
        return;
    }
    record.elapsed += delta;
    if (record.elapsed + kTimeSlack >= record.duration) {
        const double whole = std::floor((record.elapsed + kTimeSlack) / record.duration);
        const int loopsDone = whole > 1e9 ? 1'000'000'000 : static_cast<int>(whole);
        if (record.loops >= 0 && record.completedLoops + loopsDone >= record.loops) {
            record.completedLoops = record.loops;
            Complete(record);
            return;
        }
        record.completedLoops += loopsDone;
        record.elapsed = std::max(0.0, record.elapsed - whole * record.duration);
    }
    ApplyAt(record, record.elapsed / record.duration);
}

bool TweenManager::ApplyAt(Record& record, double progress) {
    const bool backwards = record.loopType == LoopType::Yoyo && record.completedLoops % 2 == 1;
    float t = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    if (backwards)
        t = 1.0f - t;
    const float eased = Evaluate(record.ease, t);
    const bool ok = Guarded(record.ownerName, "tween update", [&] { record.driver->Apply(eased); });
    if (!ok)
        record.dead = true;  // a setter that fails would fail every frame
    return ok;
}

void TweenManager::Complete(Record& record) {
    // The last loop's end: the target for Restart, and for Yoyo whichever end that loop ran to.
    const int lastLoop = std::max(0, record.completedLoops - 1);
    const bool endsAtStart = record.loopType == LoopType::Yoyo && lastLoop % 2 == 1;
    const float eased = endsAtStart ? 0.0f : 1.0f;
    record.dead = true;
    const bool ok = Guarded(record.ownerName, "tween update", [&] { record.driver->Apply(eased); });
    if (ok && record.onComplete && OwnerAlive(record)) {
        std::function<void()> callback = std::move(record.onComplete);
        Guarded(record.ownerName, "tween OnComplete", callback);
    }
}

void TweenManager::Kill(Record& record, bool complete) {
    if (record.dead)
        return;
    if (!complete || !OwnerAlive(record)) {
        record.dead = true;
        return;
    }
    if (!record.started) {
        record.started = true;
        if (!Guarded(record.ownerName, "tween start", [&] { record.driver->Begin(); })) {
            record.dead = true;
            return;
        }
    }
    if (record.loops < 0)
        record.completedLoops = std::max(record.completedLoops + 1, 1);
    else
        record.completedLoops = record.loops;
    Complete(record);
}

void TweenManager::Kill(std::uint64_t id, bool complete) {
    ++stepping_;  // a completion callback may kill or start tweens; the list must hold still
    if (Record* record = Find(id))
        Kill(*record, complete);
    --stepping_;
    DropDead();
}

int TweenManager::KillAll(ObjectId object, bool complete) {
    ++stepping_;
    int killed = 0;
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = *records_[i];
        if (record.dead || (record.owner != object && record.target != object))
            continue;
        Kill(record, complete);
        ++killed;
    }
    --stepping_;
    DropDead();
    return killed;
}

void TweenManager::DropDead() {
    if (stepping_ > 0)
        return;
    std::erase_if(records_, [](const auto& record) { return record->dead; });
}

}  // namespace engine
