#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class World;

// What a tween moves: Begin reads the start value (when the delay is over), Apply sets the
// value at an eased progress (0 start, 1 end; more or less while Back or Elastic overshoot).
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Begin() {}
    virtual void Apply(float eased) = 0;
};

// Runs the tweens of one World, stepped once per frame as a frame service. See Tween.
class TweenManager final : public std::enable_shared_from_this<TweenManager> {
public:
    // The world's manager, made on first use; it lives as long as the world.
    static TweenManager& For(World& world);

    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Starts a tween owned by `owner` (and stopped with `target` too, when given).
    Tween Start(const Object& owner, ObjectId target, float duration, std::unique_ptr<TweenDriver> driver);

    // Tweens waiting or running.
    std::size_t ActiveCount() const;
    void Kill(std::uint64_t id, bool complete);
    int KillAll(ObjectId object, bool complete);

    // One frame's step; the world calls it after every Update.
    void Step();

private:
    friend class Tween;

    struct Record {
        std::uint64_t id = 0;
        ObjectId owner;
        std::string ownerName;
        ObjectId target;
        std::unique_ptr<TweenDriver> driver;
        float duration = 0.0f;
        float delay = 0.0f;
        Ease ease = kDefaultEase;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool ignoreTimeScale = false;
        std::function<void()> onComplete;

        double delayElapsed = 0.0;
        double elapsed = 0.0;
        int completedLoops = 0;
        bool started = false;
        bool dead = false;
    };

    explicit TweenManager(World& world) : world_(world) {}

    Record* Find(std::uint64_t id);
    const Record* Find(std::uint64_t id) const;
    bool OwnerAlive(const Record& record) const;
    void Advance(Record& record, double delta);
    // Applies the value at `progress` of the current loop; false when the driver failed.
    bool ApplyAt(Record& record, double progress);
    void Complete(Record& record);
    void Kill(Record& record, bool complete);
    void DropDead();

    World& world_;
    std::vector<std::unique_ptr<Record>> records_;
    std::uint64_t nextId_ = 1;
    int stepping_ = 0;
};

}  // namespace engine
