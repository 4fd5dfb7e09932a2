/*
 * Settles pieces by writing record indices into a grid, sliding them down each column and copying
 * the records out with their new cells.
 */
#include "game/turn/BoardSettle.h"

std::vector<UnitData> BoardSettle::Settle(const std::vector<UnitData>& records, int gridRows, int gridCols) {
    // Cells of rows 0..gridRows; -1 marks a free cell, otherwise the index of the record there.
    const int rows = gridRows + 1;
    std::vector<int> cell(static_cast<size_t>(rows * gridCols), -1);
    auto at = [&](int x, int y) -> int& { return cell[static_cast<size_t>(y * gridCols + x)]; };
    for (size_t i = 0; i < records.size(); ++i) {
        const UnitData& d = records[i];
        // Records outside the grid are dropped here, which also keeps the index into cell within
        // bounds.
        if (d.x < 0 || d.x >= gridCols || d.y < 0 || d.y >= rows) continue;
        if (at(d.x, d.y) < 0) at(d.x, d.y) = static_cast<int>(i);
    }
    // The bottom row can't fall, so the scan starts one above it and works upward; the pieces
    // below have then already settled. With gridRows 5 and pieces in rows 1 and 3 of a column, row
    // 3 falls to 4 first and row 1 then stops at 3.
    for (int y = gridRows - 2; y >= 0; --y)
        for (int x = 0; x < gridCols; ++x) {
            if (at(x, y) < 0) continue;
            int t = y;
            while (t + 1 <= gridRows - 1 && at(x, t + 1) < 0) ++t;
            if (t == y) continue;
            at(x, t) = at(x, y);
            at(x, y) = -1;
        }
    std::vector<UnitData> out;
    out.reserve(records.size());
    for (int y = gridRows - 1; y >= 0; --y)
        for (int x = 0; x < gridCols; ++x)
            if (int i = at(x, y); i >= 0) {
                // Works on a copy, so the input stays as it was and fields other than the cell
                // carry over.
                UnitData d = records[static_cast<size_t>(i)];
                d.x = x;
                d.y = y;
                out.push_back(d);
            }
    return out;
}
