#pragma once

namespace engine {

// Registers the renderer's components with the component registry, so templates can name
// them: "MeshFilter", "MeshRenderer", "SpriteRenderer", "Billboard", "LineRenderer",
// "ParticleSystem", "Light" and "Camera". Safe to call more than once.
void RegisterRenderComponents();

}  // namespace engine
