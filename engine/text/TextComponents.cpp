/*
 * Binds the name "TextMesh" to the TextMesh type in the component registry.
 */
#include "engine/text/TextComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/text/TextMesh.hpp"

namespace engine {

void RegisterTextComponents() {
    ComponentRegistry::Register<TextMesh>("TextMesh");
}

}  // namespace engine
