#pragma once

#include <vector>

namespace engine {

class GameObject;
class RectTransform;

// Runs layout controllers in the order the sizes need: every layout element's horizontal
// input children first, then every controller's horizontal placement parents first, then the
// same for the vertical axis. A rebuild starts at a layout root: the topmost object of an
// unbroken chain of layout groups above a changed object.
class LayoutRebuilder final {
public:
    LayoutRebuilder() = delete;

    // Marks the layout that contains this object (its own controllers, or the groups above it)
    // for the next canvas update.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out the subtree of this object's layout root now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    // The object a rebuild of `object` starts from, or nullptr when no controller is involved.
    static GameObject* LayoutRootOf(GameObject& object);
    // Runs every controller under `root` (the canvas calls this for dirty roots).
    static void Rebuild(GameObject& root);
};

}  // namespace engine
