#pragma once

namespace GameLogic::Game {

// Registers the battle level's component types for templates.
void RegisterLevelComponents();

}  // namespace GameLogic::Game
