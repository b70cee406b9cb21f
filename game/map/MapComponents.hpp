#pragma once

namespace GameLogic::Game {

// Registers the level-select map's components for object templates: "GameMap" and "LevelBtn".
// Call once at start-up, before the main scene's templates are instantiated.
void RegisterMapComponents();

}  // namespace GameLogic::Game
