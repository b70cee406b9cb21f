#pragma once

namespace GameLogic {

// Registers every component type a template may name: the engine's (render, physics, text,
// screen toolkit), the framework's widgets and the game's own (scenery, the level-select map,
// the camera, the screens). Idempotent.
void RegisterGameComponents();

}  // namespace GameLogic
