#pragma once
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/model/BoardGrid.h"
#include "game/model/UnitData.h"
#include "game/settings/ProductItemType.h"

class UnitBase;

// The logical board: which piece stands in which cell, the pieces on and leaving the board, the
// piece in hand and item mode. It holds no rules; the play screen and the pieces read and write it.
// Cells are addressed [row][column] with row 0 the entry row at the top.
class GameModel {
public:
    using UnitRef = Engine::Ref<UnitBase>;
    using Offset = std::pair<int, int>;  // (dx, dy), dy counted downward

    // Piece hash per cell, 0 when empty; gridRows + 1 rows, the last one lies below the board.
    std::vector<std::vector<int>> grids;
    // Every piece on the board, the piece in hand included (the kept piece of item mode is not).
    std::vector<UnitRef> units;
    // Pieces that have left the board while their last motion plays.
    std::vector<UnitRef> removedUnits;
    // The piece in hand, empty when none.
    UnitRef currUnit;
    int centerCol = 0;
    float cellSizeHalf = 0.0f;
    // The board's size, given by the board scene.
    BoardGrid env;
    std::vector<Offset> aroundOffset1;
    std::vector<Offset> aroundOffset2;
    std::vector<Offset> aroundOffset3;

    explicit GameModel(const BoardGrid& grid = BoardGrid());

    int gridRows() const { return env.gridRows; }
    int gridCols() const { return env.gridCols; }
    float cellSize() const { return env.cellSize; }

    float GetRealX(int x) const { return env.GetRealX(x); }
    float GetRealY(int y) const { return env.GetRealY(y); }
    int GetGridX(float x) const { return env.GetGridX(x); }
    int GetGridY(float y, bool forceCeil) const { return env.GetGridY(y, forceCeil); }

    // Grid value, -1 outside the board (the row below the board included).
    int GetCell(int x, int y) const;
    UnitBase* GetUnitByHash(int hash) const;
    UnitBase* GetUnit(int x, int y) const { return GetUnitByHash(GetCell(x, y)); }

    // Free cells beside column bx in row max(by, 1), up to the first blocking cell or the edge.
    int GetLeftSpace(int bx, int by, bool exceptItems) const;
    int GetRightSpace(int bx, int by, bool exceptItems) const;
    // Horizontal drag limits of a piece (board positions).
    float GetLeftLimit(const UnitBase& unit, bool exceptItems) const;
    float GetRightLimit(const UnitBase& unit, bool exceptItems) const;
    bool CanDrag(const UnitBase& unit) const;

    // Landing row in column bx for a piece starting at row by.
    int GetBottom(int bx, int by, int hash, bool exceptItems) const;

    // Columns whose row 1 (under the entry row) is open, ascending. `last` is unused.
    std::vector<int> GetEmptyCols(int last, bool exceptItems) const;
    bool IsEmptyCol(int x, bool exceptItems) const;
    int GetEmptyCol(int last, bool exceptItems) const;
    int GetEmptyColForItem(bool exceptCenterTop) const;

    // End-of-turn renumbering of action ids, latest actor first.
    void CalcActionIds();
    void ReorderUnits(UnitBase* topUnit, bool calcNewOrder);
    // Releases every piece and empties the board; answers the blocks to carry into the next stage.
    std::vector<UnitData> RemoveUnits(int goal);
    bool CheckDead() const;

    // Releases a piece to its pool; the piece in hand is forgotten when it is the one released,
    // so a pooled copy is never still "in hand".
    void ReleaseUnit(UnitBase* unit);

    bool isItemMode() const { return isItemMode_; }
    UnitBase* keepedUnit() const;
    ProductItemType currItemType() const { return currItemType_; }
    void EnterItemMode(ProductItemType type);
    void SetKeepedUnit();
    void ExitItemMode(bool restoreKeepedUnit, bool checkError);
    bool CanUseItem(ProductItemType type) const;
    bool CanUseItem_Bomb() const;
    bool CanUseItem_Shuffle() const;
    bool CanUseItem_LevelUp() const;

    std::vector<UnitBase*> GetAroundUnit(const UnitBase& unit, int dist) const;

private:
    bool isItemMode_ = false;
    UnitRef keepedUnit_;
    ProductItemType currItemType_ = ProductItemType::unit;
    // Where each hash was last found in `units` (hash -> index + 1): queries look pieces up many
    // times, and the list is written directly by the board code, so a hit is checked before use.
    mutable std::vector<unsigned> hashSlot_;

    void ResetGrid();
    // Grid value for rows 0..gridRows, -1 elsewhere.
    int RawCell(int x, int y) const;
    void SetRawCell(int x, int y, int value);
    bool IsBlocking(int value, bool exceptItems) const;
    bool IsOpenTop(int x, bool exceptItems) const;
    int CountSpace(int bx, int by, int step, bool exceptItems) const;
    int CountPlainBlocks(int atLeast) const;
    bool IsCurr(const UnitBase* u) const;
};
