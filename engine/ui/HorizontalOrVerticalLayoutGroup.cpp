/*
 * Lays children out in a line, with the same code for rows and columns. CalcAlongAxis totals the
 * children's sizes on one axis and stores them through the base class; SetChildrenAlongAxis reads
 * those totals back to divide the real size, so an axis must be measured before it is placed. Both
 * get each child's figures from ChildSizes, which keeps the two passes in agreement. The concrete
 * classes only choose the axis and say whether the line is vertical.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    spacing_ = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    forceExpandWidth_ = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    forceExpandHeight_ = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    controlWidth_ = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    controlHeight_ = value;
    SetDirty();
}

// A child whose size is not controlled counts as rigid: its current sizeDelta is both minimum and
// preferred, with nothing flexible.
void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool control,
                                                 bool forceExpand, float& min, float& preferred,
                                                 float& flexible) const {
    const RectAxis a = axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
    if (control) {
        min = LayoutUtility::GetMinSize(child.gameObject(), a);
        preferred = LayoutUtility::GetPreferredSize(child.gameObject(), a);
        flexible = LayoutUtility::GetFlexibleSize(child.gameObject(), a);
    } else {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    }
    // Raises the flexible share to at least 1 but keeps a larger one: 0 becomes 1, 3 stays 3.
    if (forceExpand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // True when the measured axis is not the line's own, as for the height of a row. Sizes then
    // compete for the largest instead of adding up.
    const bool across = isVertical != (axis == 1);
    const std::vector<RectTransform*> children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, forceExpand, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // Every child added a gap, but none follows the last. Children of 100 and 50 with spacing 10
    // and padding 20 make 20 + 110 + 60 - 10 = 180. An empty group added no gap, so subtracting
    // one would take it below its padding.
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Preferred is never reported below minimum, which the interpolation during placement relies
    // on.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = GroupSize(axis);
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);
    const std::vector<RectTransform*> children = rectChildren();
    if (across) {
        const float inner =
            size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, control, forceExpand, min, preferred, flexible);
            // A flexible child may fill the inner space, others stop at their preferred size. With
            // inner 200, minimum 50 and preferred 120, the result is 200 or 120. Both upper bounds
            // are at least min, as std::clamp requires.
            const float required =
                std::clamp(inner, min, flexible > 0.0f ? std::max(min, size) : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is shifted inside its cell: a 120 child in a 200
                // cell at alignment 0.5 moves by 40.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // Nobody can absorb the surplus, so the whole line is aligned as a block. This branch also
        // keeps the division below from having a zero divisor.
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        } else {
            // Room per unit of flexibility: a surplus of 90 over a total of 3 gives 30, so a child
            // with flexible 2 grows by 60.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // 0 gives the children their minimum, 1 their preferred size. With totals of 100 and 200 and a
    // group of 150, it is 0.5. Equal totals skip the division, which would be by zero.
    float minToPreferred = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minToPreferred = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                        (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, forceExpand, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minToPreferred) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell's size, not the child's own, so uncontrolled children still keep to
        // their share of the line.
        pos += childSize + spacing_;
    }
}

// Passing false means a row: widths add up on axis 0, and on axis 1 the tallest child decides.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

// Passing true swaps the roles: the widest child decides the width, and heights add up.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

}  // namespace engine
