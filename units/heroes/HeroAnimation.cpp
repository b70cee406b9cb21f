/*
 * Maps death and skill calls to named animation states, and lets one hero kind use a child's
 * animator.
 */
#include "units/heroes/HeroAnimation.hpp"

#include "engine/core/GameObject.hpp"

namespace GameLogic::Map::Unit {

void HeroAnimation::playDead() {
    playAction(kDead, 0, 0);
}

void HeroAnimation::playSkill1() {
    playAction(kSkill1, 0, 0);
}

void HeroAnimation::playSkill2() {
    playAction(kSkill1, 0, 0);
}

void HeroJinLingAnimation::Awake() {
    _animator = gameObject().GetComponentInChildren<engine::Animator>();
    // The base lookup is only the fallback.
    if (!_animator)
        UnitAnimation::Awake();
}

}  // namespace GameLogic::Map::Unit
