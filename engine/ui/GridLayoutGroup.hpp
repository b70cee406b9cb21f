/*
 * Holds the settings of a grid layout and describes them by name. The setters are defined out of
 * line because they also mark the layout dirty, while the getters only read. DeclareFields lists
 * the settings under text keys, and the EnumNames specializations at the end pair each enum value
 * with its string. The four overrides are the layout passes, and CellsThatFit serves both vertical
 * ones when the grid is Flexible.
 */
#pragma once

#include <utility>

#include "engine/ui/LayoutGroup.hpp"

namespace engine {

// Places the children in a grid of equal cells, filling rows (or columns, by startAxis) from
// startCorner. The number of columns or rows is fixed by `constraint`, or, when Flexible, is as
// many as fit the group's rectangle. The block of cells is aligned by childAlignment.
class GridLayoutGroup final : public LayoutGroup {
public:
    // The numbers matter: SetLayoutVertical takes the value modulo 2 as right and divided by 2 as
    // lower, so renumbering would move the starting corner.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    // The direction in which successive children run: Horizontal completes a row before starting
    // the next.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 value);
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner value);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis value);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value);
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        // The members themselves are registered, not the setters, so neither the clamp in
        // SetConstraintCount nor SetDirty is part of this route.
        DeclareLayoutGroupFields<GridLayoutGroup>(fields);
        fields.Add("cellSize", &GridLayoutGroup::cellSize_)
            .Add("spacing", &GridLayoutGroup::spacing_)
            .Add("startCorner", &GridLayoutGroup::startCorner_)
            .Add("startAxis", &GridLayoutGroup::startAxis_)
            .Add("constraint", &GridLayoutGroup::constraint_)
            .Add("constraintCount", &GridLayoutGroup::constraintCount_);
    }

private:
    // How many cells fit along an axis of `length`.
    int CellsThatFit(int axis, float length) const;

    Vector2 cellSize_{100.0f, 100.0f};
    // Gap between neighbouring cells, x between columns and y between rows; none is added at the
    // outer edges.
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Columns or rows, depending on constraint_; it has no effect while that is Flexible.
    int constraintCount_ = 2;
};

// A value added to Corner needs its own pair here to have a name; the same holds for the two enums
// below.
template <>
struct EnumNames<GridLayoutGroup::Corner> {
    static constexpr bool defined = true;
    static constexpr std::pair<GridLayoutGroup::Corner, const char*> values[] = {
        {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
        {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
        {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
        {GridLayoutGroup::Corner::LowerRight, "LowerRight"}};
};

template <>
struct EnumNames<GridLayoutGroup::Axis> {
    static constexpr bool defined = true;
    static constexpr std::pair<GridLayoutGroup::Axis, const char*> values[] = {
        {GridLayoutGroup::Axis::Horizontal, "Horizontal"}, {GridLayoutGroup::Axis::Vertical, "Vertical"}};
};

template <>
struct EnumNames<GridLayoutGroup::Constraint> {
    static constexpr bool defined = true;
    static constexpr std::pair<GridLayoutGroup::Constraint, const char*> values[] = {
        {GridLayoutGroup::Constraint::Flexible, "Flexible"},
        {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
        {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}};
};

}  // namespace engine
