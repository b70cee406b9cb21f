#pragma once

#include <utility>

#include "engine/assets/FieldTraits.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Rect.hpp"
#include "engine/ui/UiEvent.hpp"
#include "engine/ui/UiEventHandlers.hpp"

namespace engine {

class RectTransform;

// What a scroll view does at the ends of its content.
enum class ScrollMovementType {
    Unrestricted,  // the content goes wherever it is dragged
    Elastic,       // it can be pulled past an end, with resistance, and springs back
    Clamped,       // it stops at the ends
};

template <>
struct EnumNames<ScrollMovementType> {
    static constexpr bool defined = true;
    static constexpr std::pair<ScrollMovementType, const char*> values[] = {
        {ScrollMovementType::Unrestricted, "Unrestricted"},
        {ScrollMovementType::Elastic, "Elastic"},
        {ScrollMovementType::Clamped, "Clamped"}};
};

// A scroll view: dragging (or the mouse wheel) moves `content` inside `viewport` (the view's own
// rectangle when none is given) along the enabled axes. Released mid-drag, the content glides
// on and slows by decelerationRate per second (inertia). Content smaller than the viewport
// counts as the viewport's size, aligned by its pivot. Put a RectMask2D on the viewport to clip
// the content to it. onValueChanged runs with normalizedPosition whenever the content or the
// bounds move. Times are unscaled, so a paused game still scrolls.
class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    ScrollRect() : onValueChanged(*this, "onValueChanged", &onValueChangedCalls_) {}

    UiEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* rect) { content_ = rect; }
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* rect) { viewport_ = rect; }
    // The viewport, or the view's own rectangle.
    RectTransform* viewRect() const;

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    ScrollMovementType movementType() const { return movementType_; }
    void SetMovementType(ScrollMovementType value) { movementType_ = value; }
    // Seconds the elastic spring takes to bring the content back.
    float elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // The part of the glide's speed left after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    // Canvas units per wheel notch.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool dragging() const { return dragging_; }

    // 0 at the left / bottom end, 1 at the right / top end, per axis.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOn(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOn(1, value); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData, Vector2 scrollDelta) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("content", &ScrollRect::content_)
            .Add("viewport", &ScrollRect::viewport_)
            .Add("horizontal", &ScrollRect::horizontal_)
            .Add("vertical", &ScrollRect::vertical_)
            .Add("movementType", &ScrollRect::movementType_)
            .Add("elasticity", &ScrollRect::elasticity_)
            .Add("inertia", &ScrollRect::inertia_)
            .Add("decelerationRate", &ScrollRect::decelerationRate_)
            .Add("scrollSensitivity", &ScrollRect::scrollSensitivity_)
            .Add("onValueChanged", &ScrollRect::onValueChangedCalls_);
    }

protected:
    void Awake() override;
    void OnDisable() override;
    // The glide, the spring back and the change notice.
    void LateUpdate() override;

private:
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOn(int axis, float value);
    bool LocalPointer(const PointerEventData& eventData, Vector2& local) const;
    void NotifyIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovementType movementType_ = ScrollMovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 20.0f;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    // In the view's local units.
    Rect viewBounds_;
    Rect contentBounds_;
    Rect previousViewBounds_;
    Rect previousContentBounds_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
    std::vector<UiCall> onValueChangedCalls_;
};

}  // namespace engine
