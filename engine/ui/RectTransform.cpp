/*
 * Derives a widget's rectangle and local position from its parent's rectangle, and keeps the
 * Transform's local x and y in step. Changes funnel through ApplyWith, which takes in an outside
 * move of the Transform, writes the new place and remembers it for the next comparison. Setters
 * put their edit between two such applies, while world queries first apply the whole chain of
 * parents from the top down.
 */
#include "engine/ui/RectTransform.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
namespace {

// Recurses through rect() up to the topmost RectTransform. That one gets an empty parent
// rectangle, so its size is its sizeDelta alone.
Rect ParentRectOf(const RectTransform& rt) {
    const RectTransform* parent = rt.parentRect();
    return parent ? parent->rect() : Rect();
}

}  // namespace

// Looks at the direct parent only: a plain object in between ends the chain, even with a
// RectTransform higher up.
RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

// The pivot picks the point between the anchors. Anchors 0.25 to 0.75 with pivot 0 give 0.25; in a
// parent starting at -100 and 200 wide that is -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min() + parent.size() * anchor;
}

// The pivot is the local origin: a width of 100 with pivot 0.25 spans -25 to 75.
Rect RectTransform::ComputeRect(const Rect& parent) const {
    const Vector2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y);
}

Rect RectTransform::rect() const {
    return ComputeRect(ParentRectOf(*this));
}

// Example of a taken-in move: with the reference point at 50 and 60 last pushed, a tween that sets
// x to 80 makes anchoredPosition 30. Before the first push there is nothing to compare with, so
// anchoredPosition wins over the Transform's initial place.
void RectTransform::ApplyWith(const Rect& parent) {
    const Vector3 local = transform().localPosition();
    // Someone moved the Transform since we last placed it: that move is the new anchored position.
    if (pushed_ && (local.x != lastPushed_.x || local.y != lastPushed_.y))
        anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(parent);
    const Vector2 position = AnchorReference(parent) + anchoredPosition_;
    lastRect_ = ComputeRect(parent);
    if (local.x != position.x || local.y != position.y)
        transform().SetLocalPosition(Vector3(position.x, position.y, local.z));
    lastPushed_ = position;
    pushed_ = true;
}

void RectTransform::Apply() {
    ApplyWith(ParentRectOf(*this));
}

// Goes from the topmost parent down, because each step needs the lastRect_ its parent has just
// computed. It is const for the sake of the world queries, yet it does write to the Transforms and
// to the remembered placement.
void RectTransform::SyncChain() const {
    std::vector<RectTransform*> chain;
    for (RectTransform* rt = const_cast<RectTransform*>(this); rt; rt = rt->parentRect())
        chain.push_back(rt);
    Rect parent;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->ApplyWith(parent);
        parent = (*it)->lastRect_;
    }
}

// Every setter first takes in any direct move of the Transform, so the change applies on top of it.
template <class F>
void RectTransform::Change(F&& edit) {
    // One parent rectangle serves both applies, since the edit touches this object's fields only.
    const Rect parent = ParentRectOf(*this);
    ApplyWith(parent);
    edit(parent);
    ApplyWith(parent);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Change([&](const Rect&) { anchorMin_ = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
    Change([&](const Rect&) { anchorMax_ = value; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change([&](const Rect&) { anchorMin_ = min, anchorMax_ = max; });
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
    Change([&](const Rect&) { anchoredPosition_ = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
    Change([&](const Rect&) { sizeDelta_ = value; });
}
void RectTransform::SetPivot(Vector2 value) {
    Change([&](const Rect&) { pivot_ = value; });
}

// The anchors' span cancels out of the corner's distance to its anchor, so no parent rectangle is
// needed.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (Vector2::one - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. Raising the offset by 10
// with pivot 0.5 takes 10 off sizeDelta and adds 5 to the position, so offsetMax stays the same.
void RectTransform::SetOffsetMin(Vector2 value) {
    Change([&](const Rect&) {
        const Vector2 offset = value - offsetMin();
        sizeDelta_ = sizeDelta_ - offset;
        anchoredPosition_ = anchoredPosition_ + offset * (Vector2::one - pivot_);
    });
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Change([&](const Rect&) {
        const Vector2 offset = value - offsetMax();
        sizeDelta_ = sizeDelta_ + offset;
        anchoredPosition_ = anchoredPosition_ + offset * pivot_;
    });
}

// Solves the size formula for sizeDelta: in a parent 200 wide, anchors 0 to 1 and a wanted size of
// 150 give -50. The axis value doubles as the vector index.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = static_cast<int>(axis);
    Change([&](const Rect& parent) {
        sizeDelta_[i] = size - parent.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    });
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int i = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    Change([&](const Rect&) {
        const float anchor = fromEnd ? 1.0f : 0.0f;
        anchorMin_[i] = anchor;
        anchorMax_[i] = anchor;
        sizeDelta_[i] = size;
        // The position is that of the pivot, not of the edge. For the right edge with inset 10,
        // size 50 and pivot 0.5 it is -35, which puts the right side at -10.
        anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    });
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    // Must come before the matrix is read, or the corners would use stale Transforms.
    SyncChain();
    GetLocalCorners(corners);
    const Matrix4x4& m = transform().localToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        corners[i] = m.MultiplyPoint3x4(corners[i]);
}

// For a rotated widget this box is larger than the widget itself.
Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float xMin = c[0].x, xMax = c[0].x, yMin = c[0].y, yMax = c[0].y;
    for (int i = 1; i < 4; ++i) {
        xMin = Mathf::Min(xMin, c[i].x);
        xMax = Mathf::Max(xMax, c[i].x);
        yMin = Mathf::Min(yMin, c[i].y);
        yMax = Mathf::Max(yMax, c[i].y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Rect RectOf(const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    return rt ? rt->rect() : Rect();
}

RectTransform& RequireRectTransform(GameObject& object) {
    if (RectTransform* rt = object.GetComponent<RectTransform>())
        return *rt;
    return object.AddComponent<RectTransform>();
}

}  // namespace engine
