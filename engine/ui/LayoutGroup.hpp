#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UiTypes.hpp"

namespace engine {

class RectTransform;

// Base of the layout groups: places the active children that take part in layout (those with
// a RectTransform that no LayoutElement tells to ignore layout) inside the group's rectangle,
// less its padding, aligned by childAlignment. Derive to place them another way: collect in
// CalculateLayoutInputHorizontal (call the base first), report sizes with
// SetLayoutInputForAxis, and place in SetLayoutHorizontal / SetLayoutVertical with
// SetChildAlongAxis. The canvas runs the group again when its rectangle's size changes, when a
// child comes, goes, is shown or hidden or changes size, and after SetDirty.
class LayoutGroup : public Behaviour, public ILayoutElement, public LayoutController, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& value);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }
    int layoutPriority() const override { return 0; }

    void DetectLayoutChanges(const Rect& rect) override;
    // Lays the group (and the layout it belongs to) out again at the next canvas update.
    void SetDirty();

    RectTransform& rectTransform() const;
    // The children placed by the last layout pass, in sibling order.
    std::vector<RectTransform*> rectChildren() const;

protected:
    LayoutGroup() = default;

    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // 0 at the start (left, top), 0.5 in the middle, 1 at the end.
    float GetAlignmentOnAxis(int axis) const;
    // Where a block `requiredSpaceWithoutPadding` long starts, from the left or top edge.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Puts a child `pos` from the left (axis 0) or top (axis 1) edge, keeping or setting its size.
    static void SetChildAlongAxis(RectTransform& rect, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size);
    // The group's own size along an axis this pass.
    float GroupSize(int axis) const;

    template <class T, class F>
    static void DeclareLayoutGroupFields(F& fields) {
        fields.Add("padding", static_cast<RectOffset T::*>(&LayoutGroup::padding_))
            .Add("childAlignment", static_cast<TextAnchor T::*>(&LayoutGroup::childAlignment_));
    }

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    std::uint64_t Signature(const Rect& rect) const;

    std::vector<Ref<RectTransform>> children_;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
    std::uint64_t signature_ = 0;
};

}  // namespace engine
