#pragma once

#include <optional>

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace GameLogic::UI::MapEditorUI {

// The point of the editing ground (height 0) under screen pixel `screen` as the main camera sees
// it; none without a main camera or when that ray never meets the ground. Editor objects dragged
// over the ground follow this point, whatever the pointer happens to hit, so that a drag over a
// gap never throws them to the origin.
std::optional<engine::Vector3> GroundPoint(engine::Vector2 screen);

}  // namespace GameLogic::UI::MapEditorUI
