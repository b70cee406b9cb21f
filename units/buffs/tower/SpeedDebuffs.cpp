/*
 * Slows a carrier by a share of its current speed and later adds back the amount taken, so other
 * speed changes made in between survive.
 */
#include "units/buffs/tower/SpeedDebuffs.hpp"

#include <algorithm>

#include "units/base/GameEntity.hpp"

namespace GameLogic::Map::Unit {

void SpeedDebuff::run() {
    Buff::run();
    ApplyChange();
    ShowMarker(path);
}

void SpeedDebuff::applyChange() {
    GameEntity& t = *target;
    const float before = t.speed();
    const float slowed = std::max(before - before * share_, 0.0f);
    // Speed 4 with a share of 0.5 leaves 2 and records 2 to return.
    originalSpeed = before - slowed;
    t.set_speed(slowed);
}

void SpeedDebuff::undoChange() {
    target->set_speed(target->speed() + originalSpeed);
}

}  // namespace GameLogic::Map::Unit
