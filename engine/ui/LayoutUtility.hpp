#pragma once

#include "engine/ui/UiTypes.hpp"

namespace engine {

class GameObject;
class ILayoutElement;

// Reads the layout sizes of an object from its enabled ILayoutElement components: the one
// with the highest layoutPriority that has an opinion (a value of 0 or more) speaks; among
// equal priorities the largest value wins.
class LayoutUtility final {
public:
    LayoutUtility() = delete;

    static float GetMinSize(const GameObject& object, RectAxis axis);
    // At least the minimum size.
    static float GetPreferredSize(const GameObject& object, RectAxis axis);
    static float GetFlexibleSize(const GameObject& object, RectAxis axis);

    static float GetLayoutProperty(const GameObject& object, float (*read)(const ILayoutElement&),
                                   float defaultValue);
    // Whether layout groups leave the object out (an enabled ILayoutIgnorer says so).
    static bool IgnoresLayout(const GameObject& object);
};

}  // namespace engine
