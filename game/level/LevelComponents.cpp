/*
 * Ties the template names "Level" and "Level1" to their component classes, so a template can carry
 * either one.
 */
#include "game/level/LevelComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "game/level/Level.hpp"
#include "game/level/Level1.hpp"

namespace GameLogic::Game {

void RegisterLevelComponents() {
    engine::ComponentRegistry::Register<Level>("Level");
    engine::ComponentRegistry::Register<Level1>("Level1");
}

}  // namespace GameLogic::Game
