#pragma once

#include "engine/math/Vector2.hpp"

namespace engine {

class RectTransform;

// Conversions between screen pixels and a widget's own units. On a screen canvas world space
// is screen pixels, so these are the widget's placement and its inverse.
class RectTransformUtility final {
public:
    RectTransformUtility() = delete;

    // The screen point in the rectangle's local units (relative to its pivot). False when the
    // widget is collapsed (a scale of 0) and no point maps back.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);
    // The screen position of a point given in the rectangle's local units.
    static Vector2 LocalPointToScreenPoint(const RectTransform& rect, Vector2 local);
};

}  // namespace engine
