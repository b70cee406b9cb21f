#pragma once

namespace GameLogic::Map::Unit {

// Registers the battle units' template components with the engine's component registry.
void RegisterUnitComponents();

}  // namespace GameLogic::Map::Unit
