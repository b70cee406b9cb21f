/*
 * Moves a content rectangle under a viewport by drag, wheel, inertia or a normalized position, and
 * reports changes to listeners. Measuring is done in the view's local units: UpdateBounds
 * refreshes the two bounds, and CalculateOffset turns them into the correction that brings the
 * content back to its ends. Drag and wheel handlers move the content when events arrive.
 * LateUpdate then springs back or coasts, samples the velocity during a drag, and notifies last.
 * Offsets are meaningful only against fresh bounds, so UpdateBounds runs before they are taken.
 */
#include "engine/ui/ScrollRect.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine {
namespace {

constexpr float kSlack = 0.001f;  // canvas units: closer than this counts as at the end

// How far a pull of `over` past an end shows: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

}  // namespace

void ScrollRect::Awake() {
    RequireRectTransform(gameObject());
}

// Without this, a view switched off in mid-drag or while coasting would carry on when enabled
// again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
}

// Without a viewport the object's own rectangle serves as the view.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.Get())
        return v;
    return gameObject().GetComponent<RectTransform>();
}

// The content's corners go to world space and from there into the view's space, so its scale and
// rotation count. The box around them becomes contentBounds_.
void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* content = content_.Get();
    viewBounds_ = view ? view->rect() : Rect();
    if (!view || !content) {
        contentBounds_ = Rect();
        return;
    }
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    const Transform& viewTransform = view->transform();
    // Starting from the infinities lets the first corner set both limits.
    Vector2 min(Mathf::Infinity, Mathf::Infinity);
    Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& corner : corners) {
        const Vector3 p = viewTransform.InverseTransformPoint(corner);
        min = Vector2(Mathf::Min(min.x, p.x), Mathf::Min(min.y, p.y));
        max = Vector2(Mathf::Max(max.x, p.x), Mathf::Max(max.y, p.y));
    }
    Vector2 size = max - min;
    Vector2 center = (min + max) / 2.0f;
    // Content smaller than the view behaves as if it filled it, placed by its pivot.
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Example: a view from 0 to 100 and content from 40 to 100 with pivot 1 leave an excess of
        // 40. The center moves from 70 to 50 and the size becomes 100, so the box grows away from
        // the pivot's side and its top stays at 100.
        const float excess = viewBounds_.size()[axis] - size[axis];
        if (excess > 0.0f) {
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = Rect(center - size / 2.0f, size);
}

// Takes a move not yet made and returns what must be added to it to stay within the ends. With the
// view at 0 to 100 and content at 0 to 300, a delta of 20 would open a gap at the low end, so the
// offset is -20. A locked axis keeps 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == ScrollMovementType::Unrestricted)
        return offset;
    Vector2 min = contentBounds_.min();
    Vector2 max = contentBounds_.max();
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        const float minOffset = viewBounds_.xMin() - min.x;
        const float maxOffset = viewBounds_.xMax() - max.x;
        if (minOffset < -kSlack)
            offset.x = minOffset;
        else if (maxOffset > kSlack)
            offset.x = maxOffset;
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds_.yMax() - max.y;
        const float minOffset = viewBounds_.yMin() - min.y;
        // The top end wins: a list reads from its top.
        if (maxOffset > kSlack)
            offset.y = maxOffset;
        else if (minOffset < -kSlack)
            offset.y = minOffset;
    }
    return offset;
}

// Locked axes keep their current value whatever the caller asks for. The bounds are measured again
// after a move, so later steps in the same frame see the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content)
        return;
    const Vector2 current = content->anchoredPosition();
    if (!horizontal_)
        position.x = current.x;
    if (!vertical_)
        position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

bool ScrollRect::LocalPointer(const PointerEventData& eventData, Vector2& local) const {
    RectTransform* view = viewRect();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, local);
}

// Stops coasting content before a drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left)
        velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (eventData.button != PointerButton::Left || !content || !isActiveAndEnabled())
        return;
    UpdateBounds();
    // Where the drag would have started, had the pointer moved with it from the press on.
    Vector2 pressLocal;
    RectTransform* view = viewRect();
    if (!view ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition, pressLocal))
        return;
    // Both starting points stay fixed during the drag. OnDrag works out each position from them,
    // so rounding and earlier resistance do not pile up.
    pointerStart_ = pressLocal;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (!dragging_ || eventData.button != PointerButton::Left || !content || !isActiveAndEnabled())
        return;
    Vector2 local;
    if (!LocalPointer(eventData, local))
        return;
    UpdateBounds();
    Vector2 position = contentStart_ + (local - pointerStart_);
    // The delta is taken from the content's current place, because that is the place
    // contentBounds_ describes.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly at its end; the elastic case then gives part of the pull back.
    // For an offset of -50 in a view of 200, RubberDelta returns about -24, so the content shows
    // 24 units past the end instead of 50.
    position = position + offset;
    if (movementType_ == ScrollMovementType::Elastic) {
        if (offset.x != 0.0f)
            position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0.0f)
            position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left)
        dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData&, Vector2 scrollDelta) {
    RectTransform* content = content_.Get();
    if (!content || !isActiveAndEnabled())
        return;
    UpdateBounds();
    // The wheel turned up shows what is above: the content moves down.
    Vector2 delta(scrollDelta.x, -scrollDelta.y);
    // A view that scrolls one way takes the larger of the two wheel components: a delta of (5, 1)
    // becomes (0, 5) in a vertical list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity_;
    // An elastic view may overshoot here; LateUpdate pulls it back.
    if (movementType_ == ScrollMovementType::Clamped)
        position = position + CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content)
        return;
    UpdateBounds();
    // Unscaled time keeps the motion independent of the game's time scale.
    const float dt = gameObject().world().time().unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    // A drag owns the position while it lasts, and content at rest within its ends needs no work.
    if (!dragging_ && dt > 0.0f && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == ScrollMovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // The target is the end itself, the current position plus the offset. SmoothDamp
                // updates speed, which is stored again so the next frame continues the same
                // motion.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   elasticity_, Mathf::Infinity, dt);
                // Cutting off slow speeds lets the content come to rest instead of creeping on.
                if (std::fabs(speed) < 1.0f)
                    speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // Raising the rate to the power of dt makes the decay independent of frame rate:
                // with a rate of 0.25, two frames of 0.5 s each halve the speed, the same as one
                // frame of 1 s.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1.0f)
                    velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType_ == ScrollMovementType::Clamped)
            position = position + CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f && hasPrevious_) {
        // previousPosition_ still holds the value of the last NotifyIfMoved, so this must run
        // before the call below overwrites it. Blending smooths uneven pointer input: at a dt of
        // 0.02 the new measurement weighs 20 percent.
        const Vector2 measured = (content->anchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, measured, dt * 10.0f);
    }
    NotifyIfMoved();
}

// The first call only records a starting state and raises no event. A resized view or content
// counts as a change too, even when the position stays the same.
void ScrollRect::NotifyIfMoved() {
    RectTransform* content = content_.Get();
    if (!content)
        return;
    const Vector2 position = content->anchoredPosition();
    const bool moved = !hasPrevious_ || viewBounds_ != previousViewBounds_ ||
                       contentBounds_ != previousContentBounds_ || position != previousPosition_;
    previousViewBounds_ = viewBounds_;
    previousContentBounds_ = contentBounds_;
    previousPosition_ = position;
    const bool first = !hasPrevious_;
    hasPrevious_ = true;
    // The previous values are already stored, so a move made by a listener shows up as a new
    // change at the next check.
    if (moved && !first)
        onValueChanged.Invoke(normalizedPosition());
}

// Gives 0 when the low edges of content and view meet and 1 when the high edges do. With the view
// at 0 to 100 and content at -150 to 150, 200 units are hidden and the result is 150 / 200 = 0.75.
Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        // With nothing to scroll the division would be by zero or nearly so, so the answer is one
        // of the two ends.
        if (hidden <= kSlack)
            result[axis] = viewBounds_.min()[axis] > contentBounds_.min()[axis] ? 1.0f : 0.0f;
        else
            result[axis] = (viewBounds_.min()[axis] - contentBounds_.min()[axis]) / hidden;
    }
    return result;
}

// One axis at a time, each measuring the bounds afresh after the other has moved the content.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionOn(0, value.x);
    SetNormalizedPositionOn(1, value.y);
}

// The inverse of normalizedPosition: in the same example 0.75 asks for a content minimum of -150,
// and the content shifts by the difference. The value is not limited to 0 to 1, and a locked axis
// can be moved this way too.
void ScrollRect::SetNormalizedPositionOn(int axis, float value) {
    RectTransform* content = content_.Get();
    if (!content)
        return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float wantedMin = viewBounds_.min()[axis] - value * hidden;
    Vector2 position = content->anchoredPosition();
    position[axis] += wantedMin - contentBounds_.min()[axis];
    if (std::fabs(position[axis] - content->anchoredPosition()[axis]) > 0.01f) {
        content->SetAnchoredPosition(position);
        // Leftover speed would carry the content away from the place just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

}  // namespace engine
