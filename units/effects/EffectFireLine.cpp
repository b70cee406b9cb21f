/*
 * Turns the line's arrival into one SetDamage call on the target.
 */
#include "units/effects/EffectFireLine.hpp"

#include "units/base/GameEntity.hpp"

namespace GameLogic::Map::Unit {

void EffectFireLine::Reached(GameEntity& target) {
    target.SetDamage(damage, damageType, 0);
}

}  // namespace GameLogic::Map::Unit
