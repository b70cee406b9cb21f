#pragma once

namespace GameLogic::Map::Unit {

// Registers the battle units' template components (and the engine's Animator, which unit
// models carry) with the engine's component registry.
void RegisterUnitComponents();

}  // namespace GameLogic::Map::Unit
