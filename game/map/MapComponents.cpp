/*
 * Ties four component classes from two namespaces to fixed string names in the engine's registry,
 * in a single pass that keeps no state of its own.
 */
#include "game/map/MapComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "game/map/GameMap.hpp"
#include "game/map/LevelBtn.hpp"
#include "game/map/MapPath.hpp"
#include "game/map/MapView.hpp"

namespace GameLogic::Game {

void RegisterMapComponents() {
    engine::ComponentRegistry::Register<GameMap>("GameMap");
    engine::ComponentRegistry::Register<LevelBtn>("LevelBtn");
    // The battle ground's and the roads' input.
    engine::ComponentRegistry::Register<GameLogic::Map::MapView>("MapView");
    // The road and ground classes live in GameLogic::Map, hence the qualified names here.
    engine::ComponentRegistry::Register<GameLogic::Map::MapPath>("MapPath");
}

}  // namespace GameLogic::Game
