/*
 * Ties each renderer component type to the string by which object templates name it, so a class
 * can be renamed freely while a changed string breaks the templates that use it.
 */
#include "engine/render/RenderComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/render/Billboard.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace engine {

// Registers by explicit call rather than from static initializers, so run it before loading a
// template that names these components.
void RegisterRenderComponents() {
    // Meshes.
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    // Quads, lines and effects.
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<Billboard>("Billboard");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    // Light and view.
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<Camera>("Camera");
}

}  // namespace engine
