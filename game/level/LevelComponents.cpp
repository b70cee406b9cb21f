#include "game/level/LevelComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "game/level/Level.hpp"

namespace GameLogic::Game {

void RegisterLevelComponents() {
    engine::ComponentRegistry::Register<Level>("Level");
}

}  // namespace GameLogic::Game
