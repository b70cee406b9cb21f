#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Vector3.hpp"

namespace GameLogic::Map::Unit {

class BaseEffect;
class GameEntity;

// What a skill or buff shows for a number of steps: where it appears, for whom, how long.
struct Visual {
    std::string_view path;
    engine::Vector3 at;
    GameEntity* self = nullptr;
    // The unit the visual belongs to (the kinds that follow one stay on it); may be none.
    GameEntity* target = nullptr;
    std::int32_t totalFrame = 0;
    std::int32_t delayFrame = 0;
};

// Takes the visual's effect from the pool, fills it, plays it and hands it to the effect
// manager, which gives it back when it is over. A visual the content cannot make is left out
// (none), so the skill acts without it.
BaseEffect* PlayVisual(const Visual& v);

// Sends the healing sparkle of `path` to `unit`; it heals `amount` when it arrives. Without the
// sparkle in the content the heal is made at once: it is owed either way.
void SendHeal(std::string_view path, GameEntity& unit, GameEntity* self, double amount,
              std::int32_t damageType);

}  // namespace GameLogic::Map::Unit
