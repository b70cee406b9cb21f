/*
 * Walks a canvas's hierarchy to place its rectangles, collect what to draw with its clip
 * rectangles, and find the layouts that need to run. Update rebuilds the dirty layouts and walks
 * again until none is left or the pass limit is reached; each walk fills the canvas's lists from
 * empty. The component lookups for each object are cached on the canvas between walks and renewed
 * when the object's component version changes.
 */
#include "engine/ui/CanvasUpdater.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// Layouts that settle in fewer passes are the norm; more means two controllers fight.
constexpr int kMaxLayoutPasses = 4;

// The screen box of a rectangle in the plane z = 0: its centre moved by the matrix, and on each
// axis the half extents projected through the matrix's magnitudes. It is the box of the four
// moved corners, found with one point instead of four.
Rect ScreenBounds(const Matrix4x4& m, const Rect& r) {
    const Vector2 c = r.center();
    const float hx = r.width * 0.5f;
    const float hy = r.height * 0.5f;
    const float cx = m(0, 0) * c.x + m(0, 1) * c.y + m(0, 3);
    const float cy = m(1, 0) * c.x + m(1, 1) * c.y + m(1, 3);
    // Magnitudes keep the extents positive when the matrix turns or mirrors. A 100x40 rectangle
    // turned by 90 degrees gets half extents 20 and 50, a box of 40x100.
    const float ex = std::abs(m(0, 0)) * hx + std::abs(m(0, 1)) * hy;
    const float ey = std::abs(m(1, 0)) * hx + std::abs(m(1, 1)) * hy;
    return Rect::MinMaxRect(cx - ex, cy - ey, cx + ex, cy + ey);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    // Rectangles that do not meet give zero size instead of a negative one: 0 to 10 and 20 to 30
    // give 20 to 20.
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool Matches(const CanvasNode& node, const GameObject& object) {
    // The cache is keyed by address, which a new object can take over from a destroyed one, so the
    // id is compared as well as the version.
    return node.object == object.Id() && node.componentsVersion == object.componentsVersion();
}

void Describe(CanvasNode& node, const GameObject& object) {
    // Starts from an empty node so that no pointer to a removed component stays behind.
    node = CanvasNode{};
    node.object = object.Id();
    node.componentsVersion = object.componentsVersion();
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (auto* rt = dynamic_cast<RectTransform*>(c); rt && !node.rect)
            node.rect = rt;
        if (auto* mask = dynamic_cast<RectMask2D*>(c))
            node.masks.push_back(mask);
        if (auto* graphic = dynamic_cast<Graphic*>(c))
            node.graphics.push_back(graphic);
        if (auto* controller = dynamic_cast<LayoutController*>(c)) {
            node.controllers.push_back(controller);
            // Runs in step with the controllers list. Null marks a controller that is not a
            // Behaviour, which Visit treats as enabled.
            node.controllerBehaviours.push_back(dynamic_cast<Behaviour*>(c));
        }
    }
}

class Walk final {
public:
    Walk(std::vector<Canvas::DrawItem>& items, std::vector<Rect>& clips, CanvasNodeCache& cache)
        : items_(items), clips_(clips), cache_(cache) {
        // Numbers this walk; Visit stamps the nodes it reaches with the number, and Prune drops
        // nodes with another one.
        ++cache_.walks;
    }

    void Visit(GameObject& object, const Rect& parentRect, int clip) {
        // Leaves out the whole subtree, so nothing below an inactive object is placed or drawn.
        if (!object.activeInHierarchy())
            return;
        CanvasNode& node = cache_.nodes[&object];
        if (!Matches(node, object))
            Describe(node, object);
        node.seen = cache_.walks;
        ++visited_;
        Rect rect;
        // The parent is placed before its children because its finished rectangle is what they are
        // placed in.
        if (node.rect)
            rect = CanvasUpdater::Place(*node.rect, parentRect);
        const Matrix4x4* matrix = nullptr;
        // Masks first: a mask clips the graphic on its own object too.
        for (RectMask2D* mask : node.masks) {
            if (!mask->isActiveAndEnabled())
                continue;
            matrix = &object.transform().localToWorldMatrix();
            const Rect bounds = ScreenBounds(*matrix, rect);
            // A nested mask can only narrow the clip it inherits. The new index reaches this
            // object's graphics and its children, while siblings keep the parent's clip.
            clips_.push_back(clip >= 0 ? Intersect(clips_[static_cast<size_t>(clip)], bounds) : bounds);
            clip = static_cast<int>(clips_.size()) - 1;
        }
        for (Graphic* graphic : node.graphics) {
            if (!graphic->isActiveAndEnabled())
                continue;
            if (!matrix)
                matrix = &object.transform().localToWorldMatrix();
            items_.push_back({graphic, clip, rect, ScreenBounds(*matrix, rect)});
        }
        for (std::size_t i = 0; i < node.controllers.size(); ++i) {
            const Behaviour* behaviour = node.controllerBehaviours[i];
            if (behaviour && !behaviour->isActiveAndEnabled())
                continue;
            // Detection comes before the dirty check so that a change it finds counts in this
            // walk.
            node.controllers[i]->DetectLayoutChanges(rect);
            if (node.controllers[i]->layoutDirty())
                NoteDirty(object);
        }
        const auto& children = object.transform().children();
        // Children follow their parent and one another in the item list, so later siblings are
        // painted over earlier ones.
        for (std::size_t i = 0; i < children.size(); ++i)
            Visit(children[i]->gameObject(), rect, clip);
    }

    // Forgets objects no longer in the tree, once they are the bulk of the cache.
    void Prune() {
        // With 100 objects visited, the cache may hold 264 nodes before a sweep, so hiding a small
        // part of the tree does not discard its lookups.
        if (cache_.nodes.size() <= 2 * visited_ + 64)
            return;
        std::erase_if(cache_.nodes, [this](const auto& entry) { return entry.second.seen != cache_.walks; });
    }

    std::vector<Ref<GameObject>>& dirtyRoots() { return dirtyRoots_; }

private:
    void NoteDirty(GameObject& object) {
        // Several dirty controllers can share a layout root, which is listed once and so rebuilt
        // once per pass.
        GameObject* root = LayoutRebuilder::LayoutRootOf(object);
        if (!root)
            return;
        for (const Ref<GameObject>& known : dirtyRoots_)
            if (known.Get() == root)
                return;
        dirtyRoots_.emplace_back(root);
    }

    std::vector<Canvas::DrawItem>& items_;
    std::vector<Rect>& clips_;
    CanvasNodeCache& cache_;
    std::size_t visited_ = 0;
    std::vector<Ref<GameObject>> dirtyRoots_;
};

}  // namespace

Rect CanvasUpdater::Place(RectTransform& rect, const Rect& parentRect) {
    rect.ApplyWith(parentRect);
    return rect.lastRect_;
}

void CanvasUpdater::Update(Canvas& canvas) {
    const Ref<Canvas> keep(&canvas);
    for (int pass = 0;; ++pass) {
        canvas.drawItems_.clear();
        canvas.clipRects_.clear();
        if (!canvas.nodes_)
            canvas.nodes_ = std::make_unique<CanvasNodeCache>();
        Walk walk(canvas.drawItems_, canvas.clipRects_, *canvas.nodes_);
        // The root gets an empty parent rectangle and no clip. FitToScreen sets both of its
        // anchors to zero, so its size does not depend on a parent.
        walk.Visit(canvas.gameObject(), Rect(), -1);
        walk.Prune();
        // The limit is tested after a walk, so there are at most five walks and four rounds of
        // rebuilding, and the lists come from a walk made after the last round.
        if (walk.dirtyRoots().empty() || pass == kMaxLayoutPasses)
            return;
        // Held by Ref because rebuilding one root may destroy another that is still waiting in the
        // list.
        for (const Ref<GameObject>& root : walk.dirtyRoots())
            if (GameObject* r = root.Get())
                LayoutRebuilder::Rebuild(*r);
        // A layout may have destroyed the canvas itself.
        if (!keep)
            return;
    }
}

}  // namespace engine
