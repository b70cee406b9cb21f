#pragma once

namespace GameLib::UI {

// The grid arithmetic of the recycling list, kept apart so its numbers can be checked alone.
struct ListMetrics final {
    // How many cells of `cell` with `spacing` between them fit in `length` less `margin`. A
    // non-positive pitch, or a length shorter than one cell, counts as one cell, so callers can
    // divide by the result and multiply counts without overflowing.
    static int CellsAcross(float length, float margin, float cell, float spacing);
    // Items kept bound for a viewport of cx x cy cells: a full viewport plus one line beyond it.
    static int NeedCellNum(int cx, int cy);
    // ceil(n / d) for n >= 0, d >= 1.
    static int CeilDiv(int n, int d);
    // v bounded to [lo, hi], and lo when the range is empty (hi < lo).
    static int Clamp(int v, int lo, int hi);
    // Which line of cells the scroll position `position` starts in; 0 for a non-positive step.
    static int FirstLine(float position, float step);
};

}  // namespace GameLib::UI
