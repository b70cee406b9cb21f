/*
 * Passes animation requests on to the Animator that Awake finds, or adds, on the unit's own
 * object. While the reference is empty every play call does nothing, which also keeps playAction
 * silent in EmptyUnitAnimation, whose Awake takes no Animator.
 */
#include "units/base/UnitAnimation.hpp"

#include "engine/core/GameObject.hpp"

namespace GameLogic::Map::Unit {

void UnitAnimation::Awake() {
    engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
    if (animator == nullptr)
        animator = &gameObject().AddComponent<engine::Animator>();
    _animator = animator;
}

void UnitAnimation::playAction(const std::string& action, int layer, int normalizedTime) {
    if (engine::Animator* animator = _animator.Get())
        animator->Play(action, layer, static_cast<float>(normalizedTime));
}

void UnitAnimation::playIdle() {
    if (engine::Animator* animator = _animator.Get())
        animator->Play(kIdle, 0);
}

void UnitAnimation::playRun() {
    if (engine::Animator* animator = _animator.Get())
        animator->Play(kWalk, 0);
}

void UnitAnimation::playAttack() {
    // The explicit start time 0 makes a repeated call restart the state; playIdle and playRun
    // leave it out.
    if (engine::Animator* animator = _animator.Get())
        animator->Play(kAttack, 0, 0.0f);
}

void UnitAnimation::playSpeed(float value) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetSpeed(value);
}

}  // namespace GameLogic::Map::Unit
