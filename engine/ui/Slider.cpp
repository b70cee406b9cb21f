/*
 * Keeps a number within a range and ties it to pointer input and to the anchors of a fill and a
 * handle. A press or drag becomes a fraction of the clickable area, then a value, and passes
 * through Set, which clamps, stores, redraws and notifies in that order. Drawing goes the other
 * way, from value to fraction to anchors. Both directions share axis() and reversed(), so a new
 * direction has to be handled in those two.
 */
#include "engine/ui/Slider.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine {

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Values read from a template are not checked yet.
    value_ = Clamp(value_);
    UpdateVisuals();
}

// The result indexes Vector2 components: 0 is x, 1 is y.
int Slider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

float Slider::Clamp(float value) const {
    // The bounds may be given in either order; 10 and 0 still clamp to 0..10.
    const float lo = std::fmin(minValue_, maxValue_);
    const float hi = std::fmax(minValue_, maxValue_);
    // NaN is replaced by the lower bound because it equals nothing, itself included, and would
    // pass Set's equality test as a change every time.
    float v = std::isnan(value) ? lo : Mathf::Clamp(value, lo, hi);
    if (wholeNumbers_)
        v = Mathf::Round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clamp(value);
    // Compared after clamping, so pushing past an end that is already reached neither redraws nor
    // notifies. It also stops a listener that sets the same value from recursing.
    if (v == value_)
        return;
    value_ = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_)
        return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Needed even when Set returned early: with value 5 in 0..10, a new minimum of 4 keeps the
    // value but moves its fraction from 0.5 to about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection value) {
    direction_ = value;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min = fill->anchorMin();
        Vector2 max = fill->anchorMax();
        // Only the sliding axis is overwritten. At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1
        // when reversed, and the handle sits at 0.25 or 0.75.
        min[a] = reversed() ? 1.0f - n : 0.0f;
        max[a] = reversed() ? 1.0f : n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 min = handle->anchorMin();
        Vector2 max = handle->anchorMax();
        const float at = reversed() ? 1.0f - n : n;
        min[a] = at;
        max[a] = at;
        handle->SetAnchors(min, max);
    }
}

// The parent is used because the anchors are fractions of it, and it stays put while the handle
// moves. With neither parent, dragging has no effect.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* handle = handleRect_.Get())
        if (RectTransform* parent = handle->parentRect())
            return parent;
    if (RectTransform* fill = fillRect_.Get())
        if (RectTransform* parent = fill->parentRect())
            return parent;
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = ClickRect();
    if (!area)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local))
        return;
    local = local - handleOffset_;
    const Rect r = area->rect();
    const int a = axis();
    if (r.size()[a] <= 0.0f)
        return;
    // Measured from the rectangle's minimum, as local zero need not be its edge: for -50..50, a
    // local -25 gives 0.25, or 0.75 when reversed.
    float n = Mathf::Clamp01((local[a] - r.min()[a]) / r.size()[a]);
    if (reversed())
        n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable())
        return;
    Selectable::OnPointerDown(eventData);
    handleOffset_ = Vector2::zero;
    // A press on the handle keeps the handle where it is under the pointer; elsewhere the value
    // jumps to the press.
    RectTransform* handle = handleRect_.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position)) {
        Vector2 onHandle;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, onHandle))
            handleOffset_ = onHandle;
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    // Tested on each drag event, since the slider can be turned off while the drag goes on.
    if (eventData.button != PointerButton::Left || !IsInteractable() || !isActiveAndEnabled())
        return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace engine
