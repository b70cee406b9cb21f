/*
 * Works out how large a grid wants to be, then sizes and places its children. The two Calculate
 * methods report the size of the whole block, SetLayoutHorizontal gives the cells their size and
 * anchors, and SetLayoutVertical positions them on both axes. The vertical passes read the group's
 * width, so the width has to be settled before they run. Each setter ends in SetDirty, so a
 * changed setting is followed by a new layout.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.hpp"

namespace engine {

void GridLayoutGroup::SetCellSize(Vector2 value) {
    cellSize_ = value;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 value) {
    spacing_ = value;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner value) {
    startCorner_ = value;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis value) {
    startAxis_ = value;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint value) {
    constraint_ = value;
    SetDirty();
}
// A count below 1 becomes 1. The layout passes clamp again, because the field is also declared by
// member pointer and can hold a value that never came through here.
void GridLayoutGroup::SetConstraintCount(int value) {
    constraintCount_ = std::max(1, value);
    SetDirty();
}

// Cells number n take n sizes but only n - 1 gaps, so one spacing is added to the length before
// dividing. With length 320, no padding, cells of 100 and spacing 10, 330 / 110 gives 3. The extra
// 0.001 keeps rounding error from turning such an exact fit into 2. The result is at least 1, even
// when no cell fits.
int GridLayoutGroup::CellsThatFit(int axis, float length) const {
    const float step = cellSize_[axis] + spacing_[axis];
    // Cells that take no room would mean dividing by zero or less, so the count is treated as
    // unlimited. Half of INT_MAX leaves callers room to add the child count without overflow.
    if (step <= 0.0f)
        return INT_MAX / 2;
    const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float cells = std::floor((length - padding + spacing_[axis] + 0.001f) / step);
    // The limit is applied while the value is still a float, since converting one too large for an
    // int is undefined.
    return std::max(1, static_cast<int>(std::min(cells, static_cast<float>(INT_MAX / 2))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    const int count1 = std::max(1, constraintCount_);
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count1;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        minColumns = preferredColumns = (count + count1 - 1) / count1;
    } else {
        // Flexible prefers a roughly square grid, so 10 children ask for 4 columns, while the
        // minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(padding_.horizontal());
    const float step = cellSize_.x + spacing_.x;
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - spacing_.x,
                          padding + step * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    const int count1 = std::max(1, constraintCount_);
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = (count + count1 - 1) / count1;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = count1;
    } else {
        // Here the row count follows from the group's real width, not from the preferred columns
        // reported earlier.
        const int across = CellsThatFit(0, GroupSize(0));
        minRows = (count + across - 1) / across;
    }
    const float space = static_cast<float>(padding_.vertical()) +
                        (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    // Minimum and preferred are equal because the number of rows is already decided.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Both axes are placed in the vertical pass, once the cell counts are known; here the cells
    // only get their size and their top-left anchors.
    for (RectTransform* child : rectChildren()) {
        child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        child->SetSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const std::vector<RectTransform*> children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    const int fixed = std::max(1, constraintCount_);
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = fixed;
        if (count > cellsX)
            cellsY = (count + cellsX - 1) / cellsX;
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = fixed;
        if (count > cellsY)
            cellsX = (count + cellsY - 1) / cellsY;
    } else {
        cellsX = CellsThatFit(0, GroupSize(0));
        cellsY = CellsThatFit(1, GroupSize(1));
    }
    // Splits the corner into two flags: LowerLeft is 2, giving cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells in use, not those that would fit, so that the alignment acts on the
        // visible block. With room for 8 across and 5 children, actualX is 5 and actualY is 1.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, (count + perMainAxis - 1) / perMainAxis);
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, (count + perMainAxis - 1) / perMainAxis);
    }
    const Vector2 required(
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands at x = 1, y = 1.
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Starting from the right or the bottom mirrors the index within the used block: with 3
        // columns, x = 0 becomes 2.
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                          start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace engine
