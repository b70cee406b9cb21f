#pragma once

namespace engine {
class World;
}

// Builds the first scene: the start-up object "Main" (focus watching on), the screen canvas
// "Canvas" with its event system, the main camera at the main scene's view, and the main
// scene's content (the island and the level-select map) from the read-only assets directory.
void BuildFirstScene(engine::World& world);
