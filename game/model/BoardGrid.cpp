/*
 * Turns board positions into columns and rows by rounding the remainder within a cell and
 * comparing it with half a cell; rows are then flipped to count from the top.
 */
#include "game/model/BoardGrid.h"

#include <cmath>
#include <limits>

namespace {

float RoundHalfEven(float v) {
    float f = std::floor(v);
    float d = v - f;
    if (d > 0.5f) return f + 1.0f;
    if (d < 0.5f) return f;
    return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

// Converting a non-finite or huge value to int is undefined; such a position is off the board anyway.
int ToCell(float v) {
    // Not-a-number fails the comparison and so gives the minimum.
    if (!std::isfinite(v)) return v > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    // The largest float below 2 to the 31st, so what passes both tests fits an int.
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483520.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

int BoardGrid::GetGridX(float px) const {
    if (cellSize == 0.0f) return 0;
    float r = RoundHalfEven(std::fmod(px, cellSize));
    float q = px / cellSize;
    // With cells of size 1, 1.4 leaves 0 and gives column 1, while 1.6 leaves 1 and gives column
    // 2.
    return ToCell(cellSizeHalf() > r ? std::floor(q) : std::ceil(q));
}

int BoardGrid::GetGridY(float py, bool forceCeil) const {
    if (cellSize == 0.0f) return gridRows - 1;
    float r = RoundHalfEven(std::fmod(py, cellSize));
    float q = py / cellSize;
    // With 7 rows of size 1, height 1.4 gives 1 and so row 5; forceCeil gives 2 and row 4.
    int b = ToCell(!forceCeil && cellSizeHalf() > r ? std::floor(q) : std::ceil(q));
    // In 64 bits: a far-off position must not overflow.
    long long row = static_cast<long long>(gridRows) - b - 1;
    if (row > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (row < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(row);
}
