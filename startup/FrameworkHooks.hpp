#pragma once

// Installs what the lower layers ask of the layers above them: the component types templates
// may name, the sound manager's clip loader, the language labels' text provider, the input
// manager's screen-pointer query, the screens' data-store lookup, the language-key store, the
// channel's plug-in factory and the application's quit. Idempotent; called before the first
// scene is built.
void InstallFrameworkHooks();

#include <string>

// The text stack follows the game's language key (fonts, shaping direction, line breaks).
void ApplyTextLanguage(const std::string& langKey);
