#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Rect.hpp"

namespace engine {

class Behaviour;
class Canvas;
class GameObject;
class Graphic;
class LayoutController;
class RectMask2D;
class RectTransform;

// What the walk needs of one object's components, found once and kept while the object keeps
// the same components (checked by the object's id and its components' version each visit).
struct CanvasNode {
    ObjectId object;
    std::uint32_t componentsVersion = 0;
    RectTransform* rect = nullptr;
    std::vector<RectMask2D*> masks;
    std::vector<Graphic*> graphics;
    std::vector<LayoutController*> controllers;
    std::vector<Behaviour*> controllerBehaviours;  // beside each controller; null when not a behaviour
    std::uint64_t seen = 0;
};

struct CanvasNodeCache {
    std::unordered_map<const GameObject*, CanvasNode> nodes;
    std::uint64_t walks = 0;
};

// One update of a root canvas: a walk of its tree in drawing order that places every
// RectTransform against its parent's rectangle, notes the clip rectangles of RectMask2D
// components and the graphics to draw, and finds layout controllers that need to run. Dirty
// layouts are rebuilt and the walk repeats (a few times at most) until nothing is dirty.
class CanvasUpdater final {
public:
    CanvasUpdater() = delete;

    static void Update(Canvas& canvas);
    // Places one RectTransform in its parent's rectangle and returns its own.
    static Rect Place(RectTransform& rect, const Rect& parentRect);
};

}  // namespace engine
