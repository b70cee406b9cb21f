#pragma once

#include <vector>

#include "engine/math/Vector2.hpp"

namespace engine {

class GameObject;
class Graphic;
class World;

// Finds the screen widgets under a screen point: the graphics that are raycast targets, whose
// rectangle contains the point (in their own turned and scaled space) and whose clip
// rectangles do too. Topmost first: canvases from the highest sortingOrder down, and inside a
// canvas the reverse of the drawing order. Uses each canvas's last update.
class UiRaycaster final {
public:
    UiRaycaster() = delete;

    static std::vector<Graphic*> RaycastAll(const World& world, Vector2 screen);
    // The topmost hit, or nullptr.
    static Graphic* Raycast(const World& world, Vector2 screen);
};

}  // namespace engine
