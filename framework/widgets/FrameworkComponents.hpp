#pragma once

namespace GameLib::UI {

// Registers the framework's screen and input components and the actions templates bind to them, so
// templates and screen layouts can name them. Safe to call more than once.
void RegisterFrameworkComponents();

}  // namespace GameLib::UI
