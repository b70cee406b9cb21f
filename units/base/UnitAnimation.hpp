#pragma once

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"

namespace GameLogic::Map::Unit {

// Plays a unit's animation states on the Animator of its object: "idle", "walk" and "attack",
// and the kinds' own states through playAction. It only shows; the unit decides on its own
// clock and never waits for an animation.
class UnitAnimation : public engine::Behaviour {
public:
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kWalk = "walk";
    static constexpr const char* kAttack = "attack";

    UnitAnimation() = default;

    // Plays `action` on `layer` from `normalizedTime`.
    virtual void playAction(const std::string& action, int layer, int normalizedTime);
    // Idle and walk go on when already playing; attack restarts at every call, since each
    // attack cycle begins with it.
    virtual void playIdle();
    virtual void playRun();
    virtual void playAttack();
    // The base shows nothing at death: the unit leaves the battle in the same step.
    virtual void playDead() {}
    virtual void playSpeed(float value);

    engine::Animator* animator() const { return _animator.Get(); }

protected:
    // Takes the Animator of the object, adding one when it has none.
    void Awake() override;

    engine::Ref<engine::Animator> _animator;
};

// The animation player of a unit whose model has no animation: every play does nothing.
class EmptyUnitAnimation final : public UnitAnimation {
public:
    EmptyUnitAnimation() = default;

    void playIdle() override {}
    void playRun() override {}
    void playAttack() override {}
    void playDead() override {}
    void playSpeed(float) override {}

protected:
    void Awake() override {}
};

}  // namespace GameLogic::Map::Unit
