#pragma once

#include <utility>

#include "engine/core/Ref.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
    static constexpr bool defined = true;
    static constexpr std::pair<SliderDirection, const char*> values[] = {
        {SliderDirection::LeftToRight, "LeftToRight"},
        {SliderDirection::RightToLeft, "RightToLeft"},
        {SliderDirection::BottomToTop, "BottomToTop"},
        {SliderDirection::TopToBottom, "TopToBottom"}};
};

// A value between minValue and maxValue, set by pressing or dragging along the slider. The
// fill rectangle is stretched from its parent's start to the value, the handle sits at the
// value (both by their anchors, in their parents' rectangles). onValueChanged runs whenever the
// value changes, also when code sets it.
class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Slider() : onValueChanged(*this, "onValueChanged", &onValueChangedCalls_) {}

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range, rounded when wholeNumbers.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection value);

    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareSelectableFields<Slider>(fields);
        fields.Add("fillRect", &Slider::fillRect_)
            .Add("handleRect", &Slider::handleRect_)
            .Add("direction", &Slider::direction_)
            .Add("minValue", &Slider::minValue_)
            .Add("maxValue", &Slider::maxValue_)
            .Add("wholeNumbers", &Slider::wholeNumbers_)
            .Add("value", &Slider::value_)
            .Add("onValueChanged", &Slider::onValueChangedCalls_);
    }

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const;
    bool reversed() const;
    RectTransform* ClickRect() const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Vector2 handleOffset_;  // where on the handle the press landed
    std::vector<UiCall> onValueChangedCalls_;
};

}  // namespace engine
