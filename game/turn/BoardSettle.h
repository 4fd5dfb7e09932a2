#pragma once
#include <vector>

#include "game/model/UnitData.h"

// Lets saved or carried pieces fall into place on an empty board: pieces keep their column and
// drop onto the piece below or the bottom row (gridRows - 1), never into the spare row below the
// board. Of two records on one cell the first stays. Answers the settled records bottom row first,
// each row from the left; a record left in the spare row (row gridRows) is not answered.
struct BoardSettle final {
    BoardSettle() = delete;
    static std::vector<UnitData> Settle(const std::vector<UnitData>& records, int gridRows, int gridCols);
};
