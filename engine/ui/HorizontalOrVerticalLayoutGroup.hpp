#pragma once

#include "engine/ui/LayoutGroup.hpp"

namespace engine {

// Places the children in a row (horizontal) or a column (vertical, from the top) with `spacing`
// between them. Along the row each child gets its preferred size, shrunk towards its minimum
// when the group is too small and grown by its flexible share of what is left; across it each
// child fills the group (when it is flexible) or keeps its size, aligned by childAlignment.
// With childControl off for an axis the children keep their own size along it and only move;
// with childForceExpand every child counts as flexible, so the children share spare room.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float value);
    bool childForceExpandWidth() const { return forceExpandWidth_; }
    void SetChildForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return forceExpandHeight_; }
    void SetChildForceExpandHeight(bool value);
    bool childControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool value);

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    template <class T, class F>
    static void DeclareLinearFields(F& fields) {
        DeclareLayoutGroupFields<T>(fields);
        fields.Add("spacing", static_cast<float T::*>(&HorizontalOrVerticalLayoutGroup::spacing_))
            .Add("childForceExpandWidth",
                 static_cast<bool T::*>(&HorizontalOrVerticalLayoutGroup::forceExpandWidth_))
            .Add("childForceExpandHeight",
                 static_cast<bool T::*>(&HorizontalOrVerticalLayoutGroup::forceExpandHeight_))
            .Add("childControlWidth", static_cast<bool T::*>(&HorizontalOrVerticalLayoutGroup::controlWidth_))
            .Add("childControlHeight",
                 static_cast<bool T::*>(&HorizontalOrVerticalLayoutGroup::controlHeight_));
    }

private:
    void ChildSizes(const RectTransform& child, int axis, bool control, bool forceExpand, float& min,
                    float& preferred, float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpandWidth_ = true;
    bool forceExpandHeight_ = true;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
};

// A row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareLinearFields<HorizontalLayoutGroup>(fields);
    }
};

// A column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareLinearFields<VerticalLayoutGroup>(fields);
    }
};

}  // namespace engine
