#include "game/map/MapComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "game/map/GameMap.hpp"
#include "game/map/LevelBtn.hpp"

namespace GameLogic::Game {

void RegisterMapComponents() {
    engine::ComponentRegistry::Register<GameMap>("GameMap");
    engine::ComponentRegistry::Register<LevelBtn>("LevelBtn");
}

}  // namespace GameLogic::Game
