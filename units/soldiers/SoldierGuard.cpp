/*
 * Gives a guard its numbers and a limited life. Init attaches and starts the timer, and
 * OnFrameUpdate steps it by hand after the normal unit step.
 */
#include "units/soldiers/SoldierGuard.hpp"

#include "engine/core/GameObject.hpp"

namespace GameLogic::Map::Unit {

void SoldierLifeTimer::Run(std::int32_t lifeFrame) {
    _lifeFrame = lifeFrame;
    _frame = 0;
    isOver = false;
}

void SoldierLifeTimer::OnUpdateFrame() {
    ++_frame;
    if (_frame >= _lifeFrame)
        isOver = true;
}

void SoldierGuard::updateAttr() {
    applyStats({.id = 1009,
                .element = 2,
                .hp = 100,
                .minAttack = 10,
                .maxAttack = 30,
                .attackInterval = 30,
                .attackTime = 10,
                .attackRange = 2,
                .findTargetRange = 5});
}

void SoldierGuard::Init() {
    Soldier::Init();
    // Run resets the count and isOver, so calling it again would start a full new life.
    SoldierLifeTimer& timer = gameObject().AddComponent<SoldierLifeTimer>();
    timer.Run(kLifeFrames);
    _lifeTimer = &timer;
}

void SoldierGuard::OnFrameUpdate() {
    Soldier::OnFrameUpdate();
    SoldierLifeTimer* timer = _lifeTimer.Get();
    if (timer == nullptr || isDead)
        return;
    // Tested before counting: step 600 sets isOver and step 601 removes the guard. isDead is set
    // first, so fighters stop treating it as a target.
    if (timer->isOver) {
        isDead = true;
        DestroySelf();
        return;
    }
    timer->OnUpdateFrame();
}

}  // namespace GameLogic::Map::Unit
