#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/ui/UiTypes.hpp"

namespace engine {

// The layout rectangle of a screen widget, beside its object's Transform. The rectangle is
// placed in the parent's rectangle by anchors (normalised points of the parent's rectangle:
// anchorMin to anchorMax), its size is the anchors' span plus sizeDelta, and its pivot (a
// normalised point of its own rectangle) sits anchoredPosition away from the anchors' reference
// point. All values are canvas units.
//
// The rectangle drives the Transform: the object's local x, y become the pivot's place in the
// parent's rectangle (relative to the parent's pivot), so Transform world positions on a screen
// canvas are screen pixels and scale or rotation set on the Transform turn and scale the widget.
// Moving the Transform directly (a tween, SetPosition) is taken back into anchoredPosition.
// Rotation and scale stay the Transform's own.
class RectTransform final : public Behaviour {
public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 pivot() const { return pivot_; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetPivot(Vector2 value);

    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rectangle in the object's own units, relative to its pivot (computed from the parents).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }

    // Sets the size along one axis, keeping the anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` from it, `size` long (layout groups).
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Corners in world space (screen pixels on a screen canvas): bottom-left, top-left,
    // top-right, bottom-right. Brings the Transforms of this object and its parents up to date first.
    void GetWorldCorners(Vector3 corners[4]) const;
    void GetLocalCorners(Vector3 corners[4]) const;
    // The screen-aligned bounds of the world corners.
    Rect WorldRect() const;

    // The RectTransform of the parent object, or nullptr.
    RectTransform* parentRect() const;

    // Brings the Transform in line with the rectangle; the canvas does this for its whole tree
    // each frame, and every setter does it for this object at once.
    void Apply();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("anchorMin", &RectTransform::anchorMin_)
            .Add("anchorMax", &RectTransform::anchorMax_)
            .Add("anchoredPosition", &RectTransform::anchoredPosition_)
            .Add("sizeDelta", &RectTransform::sizeDelta_)
            .Add("pivot", &RectTransform::pivot_);
    }

protected:
    // The template's values take effect as soon as the object joins the scene.
    void Awake() override { Apply(); }

private:
    friend class CanvasUpdater;

    // The anchors' reference point for the pivot, in the parent's local units.
    Vector2 AnchorReference(const Rect& parent) const;
    Rect ComputeRect(const Rect& parent) const;
    // Apply against a known parent rectangle; remembers the rectangle for this frame's drawing.
    void ApplyWith(const Rect& parent);
    void SyncChain() const;
    template <class F>
    void Change(F&& edit);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};

    Rect lastRect_;       // as of the last apply
    Vector2 lastPushed_;  // the local x, y this wrote into the Transform
    bool pushed_ = false;
};

// The rectangle of an object (its RectTransform's, zero without one).
Rect RectOf(const GameObject& object);
// The object's RectTransform, added when missing (widgets call this in Awake).
RectTransform& RequireRectTransform(GameObject& object);

}  // namespace engine
