#pragma once

// Size of the board and the conversions between cells and board positions. Column x lies at
// cellSize * x and row y at cellSize * (gridRows - 1 - y): the bottom row at height 0, row 0 on top.
class BoardGrid {
public:
    int gridRows = 7;
    int gridCols = 5;
    float cellSize = 1.0f;

    constexpr BoardGrid() = default;
    constexpr BoardGrid(int rows, int cols, float cell) : gridRows(rows), gridCols(cols), cellSize(cell) {}

    float cellSizeHalf() const { return cellSize * 0.5f; }
    float GetRealX(int x) const { return cellSize * static_cast<float>(x); }
    float GetRealY(int y) const { return cellSize * static_cast<float>(gridRows - 1 - y); }
    // Column of a horizontal position: the remainder within a cell, rounded to a whole number
    // (halves to even), decides whether the position counts for the cell below or above.
    int GetGridX(float px) const;
    // Row of a vertical position, likewise; forceCeil always takes the cell above.
    int GetGridY(float py, bool forceCeil) const;
};
