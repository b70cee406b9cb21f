#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;

// The live monsters and the live soldiers of the running battle, taken at the moment of the
// call: a splash walks this copy, so the hits it deals never disturb the level's own lists.
// None without a running battle.
std::vector<GameEntity*> BattleEnemies();
std::vector<GameEntity*> BattleSoldiers();

// Hits every live unit of `units` but `spared` whose distance from `at` is at most `radius`,
// each through SetDamage with `damageFor(distance)` of `damageType`.
void Splash(const engine::Vector3& at, const std::vector<GameEntity*>& units, const GameEntity* spared,
            float radius, int damageType, const std::function<double(float)>& damageFor);

}  // namespace GameLogic::Map::Unit
