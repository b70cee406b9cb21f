#pragma once

namespace engine {

// Registers the text components with the component registry, so templates can name them:
// "TextMesh" (text in the world). Safe to call more than once.
void RegisterTextComponents();

}  // namespace engine
