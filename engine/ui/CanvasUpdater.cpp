#include "engine/ui/CanvasUpdater.hpp"

#include <algorithm>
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

Rect ScreenBounds(const Matrix4x4& m, const Rect& r) {
    const Vector3 corners[4] = {m.MultiplyPoint3x4(Vector3(r.xMin(), r.yMin(), 0.0f)),
                                m.MultiplyPoint3x4(Vector3(r.xMin(), r.yMax(), 0.0f)),
                                m.MultiplyPoint3x4(Vector3(r.xMax(), r.yMax(), 0.0f)),
                                m.MultiplyPoint3x4(Vector3(r.xMax(), r.yMin(), 0.0f))};
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        xMin = std::min(xMin, corners[i].x);
        xMax = std::max(xMax, corners[i].x);
        yMin = std::min(yMin, corners[i].y);
        yMax = std::max(yMax, corners[i].y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool Matches(const CanvasNode& node, const GameObject& object) {
    const auto& components = object.components();
    if (node.object != object.Id() || node.components.size() != components.size())
        return false;
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i]->Id() != node.components[i])
            return false;
    return true;
}

void Describe(CanvasNode& node, const GameObject& object) {
    node = CanvasNode{};
    node.object = object.Id();
    for (const auto& component : object.components()) {
        Component* c = component.get();
        node.components.push_back(c->Id());
        if (auto* rt = dynamic_cast<RectTransform*>(c); rt && !node.rect)
            node.rect = rt;
        if (auto* mask = dynamic_cast<RectMask2D*>(c))
            node.masks.push_back(mask);
        if (auto* graphic = dynamic_cast<Graphic*>(c))
            node.graphics.push_back(graphic);
        if (auto* controller = dynamic_cast<LayoutController*>(c)) {
            node.controllers.push_back(controller);
            node.controllerBehaviours.push_back(dynamic_cast<Behaviour*>(c));
        }
    }
}

class Walk final {
public:
    Walk(std::vector<Canvas::DrawItem>& items, std::vector<Rect>& clips, CanvasNodeCache& cache)
        : items_(items), clips_(clips), cache_(cache) {
        ++cache_.walks;
    }

    void Visit(GameObject& object, const Rect& parentRect, int clip) {
        if (!object.activeInHierarchy())
            return;
        CanvasNode& node = cache_.nodes[&object];
        if (!Matches(node, object))
            Describe(node, object);
        node.seen = cache_.walks;
        ++visited_;
        Rect rect;
        if (node.rect)
            rect = CanvasUpdater::Place(*node.rect, parentRect);
        const Matrix4x4* matrix = nullptr;
        // Masks first: a mask clips the graphic on its own object too.
        for (RectMask2D* mask : node.masks) {
            if (!mask->isActiveAndEnabled())
                continue;
            matrix = &object.transform().localToWorldMatrix();
            const Rect bounds = ScreenBounds(*matrix, rect);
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
            node.controllers[i]->DetectLayoutChanges(rect);
            if (node.controllers[i]->layoutDirty())
                NoteDirty(object);
        }
        const auto& children = object.transform().children();
        for (std::size_t i = 0; i < children.size(); ++i)
            Visit(children[i]->gameObject(), rect, clip);
    }

    // Forgets objects no longer in the tree, once they are the bulk of the cache.
    void Prune() {
        if (cache_.nodes.size() <= 2 * visited_ + 64)
            return;
        std::erase_if(cache_.nodes, [this](const auto& entry) { return entry.second.seen != cache_.walks; });
    }

    std::vector<Ref<GameObject>>& dirtyRoots() { return dirtyRoots_; }

private:
    void NoteDirty(GameObject& object) {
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
        walk.Visit(canvas.gameObject(), Rect(), -1);
        walk.Prune();
        if (walk.dirtyRoots().empty() || pass == kMaxLayoutPasses)
            return;
        for (const Ref<GameObject>& root : walk.dirtyRoots())
            if (GameObject* r = root.Get())
                LayoutRebuilder::Rebuild(*r);
        // A layout may have destroyed the canvas itself.
        if (!keep)
            return;
    }
}

}  // namespace engine
