/*
 * Hit-tests a screen point against the draw items the canvases hold. RaycastAll and Raycast share
 * one search and differ just in the callback they pass: its return value decides whether the walk
 * goes on.
 */
#include "engine/ui/UiRaycaster.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {
namespace {

// Calls onHit(graphic) for each hit; false from it ends the whole search, not just the current
// canvas.
template <class OnHit>
void Search(const World& world, Vector2 screen, OnHit onHit) {
    const std::vector<Canvas*> canvases = Canvas::RootCanvases(world);
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const Canvas& canvas = **c;
        const auto& items = canvas.drawItems();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            Graphic* graphic = it->graphic.Get();
            if (!graphic || !graphic->raycastTarget() || !graphic->isActiveAndEnabled())
                continue;
            // The bounds test first: it also rules out collapsed widgets (a scale of 0), whose
            // inverse placement would be meaningless.
            if (!it->screenBounds.Contains(screen))
                continue;
            // A negative clip means the item has no clip rectangle; otherwise it is an index into
            // the canvas's list.
            if (it->clip >= 0 && !canvas.clipRects()[static_cast<std::size_t>(it->clip)].Contains(screen))
                continue;
            // The item's rect is in the graphic's own space, so the point is taken there. A
            // rotated widget's screenBounds can contain points outside the widget, which this
            // second test rejects.
            const Vector3 local =
                graphic->transform().InverseTransformPoint(Vector3(screen.x, screen.y, 0.0f));
            const Vector2 point(local.x, local.y);
            if (!it->rect.Contains(point) || !graphic->IsRaycastLocationValid(point))
                continue;
            if (!onHit(graphic))
                return;
        }
    }
}

}  // namespace

std::vector<Graphic*> UiRaycaster::RaycastAll(const World& world, Vector2 screen) {
    std::vector<Graphic*> hits;
    Search(world, screen, [&hits](Graphic* g) {
        hits.push_back(g);
        return true;
    });
    return hits;
}

Graphic* UiRaycaster::Raycast(const World& world, Vector2 screen) {
    Graphic* hit = nullptr;
    Search(world, screen, [&hit](Graphic* g) {
        hit = g;
        return false;
    });
    return hit;
}

}  // namespace engine
