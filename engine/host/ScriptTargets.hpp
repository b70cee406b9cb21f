#pragma once

#include "engine/input/InputScript.hpp"
#include "engine/input/ScriptedInputSource.hpp"

namespace engine {

class World;

// Where an input script's @PATH step acts in a world: a widget at the centre of its rectangle
// (widget world positions are screen pixels), a scene object where the main camera shows its
// position. The path starts at a root object; an inactive object, or one behind the camera,
// is no target. The host installs this as the script's resolver, so the input library needs
// neither widgets nor cameras.
ScriptTarget FindScriptTarget(const World& world, const ObjectPath& path);

}  // namespace engine
