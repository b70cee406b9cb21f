#pragma once

namespace engine {

// Registers every screen-toolkit component with the component registry, so templates and
// screen layouts can name them. Safe to call more than once.
void RegisterUiComponents();

}  // namespace engine
