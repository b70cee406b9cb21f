#pragma once

namespace GameLogic::Map::Unit {

// What the effect manager steps: a projectile, hit, heal, marker, link line or item effect that
// was taken from the effect pool, set up and played. The manager calls OnFrameUpdate once per
// logic step of 1/30 s, asks GetIsOver after each step, and calls Release once the effect is
// over; Release hands the object back to the effect pool.
//
// Effects are usually scene components: the manager then holds them by their object's id and
// forgets one whose object has been destroyed, without calling it again. An effect that is not
// a scene object must leave the manager (removeEffect) before it is destroyed.
class IEffect {
public:
    virtual ~IEffect() = default;

    // Starts the effect from its first step; its starter registers it with the manager after.
    virtual void Play() = 0;
    // Gives the effect back to its pool; a destroyed effect leaves itself alone.
    virtual void Release() = 0;
    // One logic step of its motion or timing.
    virtual void OnFrameUpdate() = 0;
    // True once the effect has finished (or its target is gone): the manager releases it.
    virtual bool GetIsOver() const = 0;

protected:
    IEffect() = default;
    IEffect(const IEffect&) = default;
    IEffect& operator=(const IEffect&) = default;
};

}  // namespace GameLogic::Map::Unit
