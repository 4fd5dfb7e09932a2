/*
 * Keeps the board as two linked records: grids holds a piece's hash in its cell, and units holds
 * the pieces themselves, joined by GetUnitByHash. Free space, drag limits, landing rows and open
 * columns are read from the grid, and a piece is looked up only when its kind matters. Code that
 * adds or removes a piece must therefore change both records, as SetKeepedUnit and ExitItemMode
 * do. Item mode sets the current piece aside between those two calls.
 */
#include "game/model/GameModel.h"

#include <algorithm>

#include "core/collections/ListExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/units/UnitBase.h"

namespace {

// A block of level 0 or less is not plain, and the item and neighbour checks pass over it.
bool IsPlainBlock(const UnitBase& u) { return u.type() == UnitType::Block && u.level > 0; }

}  // namespace

GameModel::GameModel(const BoardGrid& grid) : env(grid) {
    // A board of no cells would make every index below meaningless; keep at least one cell.
    env.gridRows = std::max(env.gridRows, 1);
    env.gridCols = std::max(env.gridCols, 1);
    // Integer division: 5 columns give column 2, the true middle, and 4 columns also give 2.
    centerCol = env.gridCols / 2;
    cellSizeHalf = env.cellSize * 0.5f;
    ResetGrid();
    // The offsets for distances 1 and 2 form diamonds of 4 and 12 cells. Their order is the order
    // of GetAroundUnit's result.
    aroundOffset1 = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    aroundOffset2 = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0},
                     {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};
    // Distance 3 is the 5 by 5 square without its centre, 24 cells, plus a tip three cells away on
    // each side: 28 in all, corners included, listed from the top row down.
    aroundOffset3.push_back({0, -3});
    for (int dy = -2; dy <= 2; ++dy) {
        if (dy == 0) aroundOffset3.push_back({-3, 0});
        for (int dx = -2; dx <= 2; ++dx)
            if (dx != 0 || dy != 0) aroundOffset3.push_back({dx, dy});
        if (dy == 0) aroundOffset3.push_back({3, 0});
    }
    aroundOffset3.push_back({0, 3});
}

void GameModel::ResetGrid() {
    // One row more than the board has. RawCell can reach it but GetCell cannot, and it keeps row 1
    // valid on a board of a single row.
    grids.assign(static_cast<size_t>(env.gridRows) + 1, std::vector<int>(static_cast<size_t>(env.gridCols), 0));
}

// Returns -1 outside the stored grid, 0 for an empty cell, and otherwise the hash of a piece.
int GameModel::RawCell(int x, int y) const {
    if (x < 0 || y < 0 || y >= static_cast<int>(grids.size())) return -1;
    const auto& row = grids[static_cast<size_t>(y)];
    if (x >= static_cast<int>(row.size())) return -1;
    return row[static_cast<size_t>(x)];
}

void GameModel::SetRawCell(int x, int y, int value) {
    if (x < 0 || y < 0 || y >= static_cast<int>(grids.size())) return;
    auto& row = grids[static_cast<size_t>(y)];
    if (x < static_cast<int>(row.size())) row[static_cast<size_t>(x)] = value;
}

// Limits RawCell to the real board: with 7 rows, row 7 is stored but gives -1 here.
int GameModel::GetCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= env.gridCols || y >= env.gridRows) return -1;
    return RawCell(x, y);
}

UnitBase* GameModel::GetUnitByHash(int hash) const {
    if (hash <= 0) return nullptr;
    // Hashes are unique on a board, so a piece of `units` found at the remembered index with this
    // hash is the one a scan would find.
    constexpr int kMaxSlots = 1 << 16;
    size_t h = static_cast<size_t>(hash);
    if (hash < kMaxSlots && h < hashSlot_.size() && hashSlot_[h] != 0) {
        // Slots hold the index plus one, so 0 can mean not remembered. A stale slot does no harm:
        // the hash is compared again and a mismatch falls through to the scan, so removing pieces
        // needs no upkeep here.
        size_t at = hashSlot_[h] - 1;
        if (at < units.size())
            if (UnitBase* u = units[at].get(); u && u->hash == hash) return u;
    }
    for (size_t i = 0; i < units.size(); ++i) {
        UnitBase* u = units[i].get();
        if (!u || u->hash != hash) continue;
        // Larger hashes are scanned for each time, which bounds the size of the table.
        if (hash < kMaxSlots) {
            if (h >= hashSlot_.size()) hashSlot_.resize(h + 1, 0);
            hashSlot_[h] = static_cast<unsigned>(i + 1);
        }
        return u;
    }
    return nullptr;
}

bool GameModel::IsBlocking(int value, bool exceptItems) const {
    if (value <= 0) return false;
    if (!exceptItems) return true;
    // With exceptItems, a hash that matches no piece in units does not block, though it does
    // without the flag.
    const UnitBase* u = GetUnitByHash(value);
    return u && !u->isCoinOrChest();
}

int GameModel::CountSpace(int bx, int by, int step, bool exceptItems) const {
    // Row 0 is measured as row 1. The step must not be 0; callers pass -1 or 1. From column 3
    // going left, with a block in column 0, the count is 2.
    int row = std::max(by, 1);
    if (row >= static_cast<int>(grids.size())) return 0;
    int n = 0;
    // Cells off the board end the count like a wall.
    for (int x = bx + step; x >= 0 && x < env.gridCols; x += step) {
        if (IsBlocking(RawCell(x, row), exceptItems)) break;
        ++n;
    }
    return n;
}

int GameModel::GetLeftSpace(int bx, int by, bool exceptItems) const {
    return CountSpace(bx, by, -1, exceptItems);
}

int GameModel::GetRightSpace(int bx, int by, bool exceptItems) const {
    return CountSpace(bx, by, 1, exceptItems);
}

float GameModel::GetLeftLimit(const UnitBase& unit, bool exceptItems) const {
    int row = unit.y;
    const Engine::Transform* t = unit.transform();
    // A piece lower than its row's height is already entering the row below, so that row's
    // obstacles set the limit. The bottom row has no such row.
    if (unit.y < env.gridRows - 1 && t && t->localPosition().y < GetRealY(unit.y)) row = unit.y + 1;
    int n = GetLeftSpace(unit.x, row, exceptItems);
    // With cells of size 1, a piece in column 3 with 2 free cells may go left to 1.
    return env.cellSize * static_cast<float>(unit.x) - env.cellSize * static_cast<float>(n);
}

float GameModel::GetRightLimit(const UnitBase& unit, bool exceptItems) const {
    int row = unit.y;
    const Engine::Transform* t = unit.transform();
    // The same choice of row as for the left limit, so both sides are measured in one row.
    if (unit.y < env.gridRows - 1 && t && t->localPosition().y < GetRealY(unit.y)) row = unit.y + 1;
    int n = GetRightSpace(unit.x, row, exceptItems);
    return env.cellSize * static_cast<float>(unit.x) + env.cellSize * static_cast<float>(n);
}

// Coins and chests count as free space here, so a piece beside one can still be dragged.
bool GameModel::CanDrag(const UnitBase& unit) const {
    if (!unit.isDraggable()) return false;
    return GetLeftSpace(unit.x, unit.y, true) > 0 || GetRightSpace(unit.x, unit.y, true) > 0;
}

int GameModel::GetBottom(int bx, int by, int hash, bool exceptItems) const {
    // Rows above the board hold nothing; the scan starts at the first row on it.
    for (int row = std::max(by, 0); row < env.gridRows; ++row) {
        // The piece's own hash is passed over, so it does not block itself. With 7 rows, an
        // obstacle in row 5 gives 4, an obstacle in row 0 gives -1, and an empty column gives 6.
        int v = GetCell(bx, row);
        if (v > 0 && v != hash && IsBlocking(v, exceptItems)) return row - 1;
    }
    return env.gridRows - 1;
}

bool GameModel::IsOpenTop(int x, bool exceptItems) const {
    // Openness is judged by row 1, not row 0. With exceptItems, a coin or chest there leaves the
    // column open.
    int v = RawCell(x, 1);
    if (!exceptItems) return v < 1;
    const UnitBase* u = GetUnitByHash(v);
    return !u || u->isCoinOrChest();
}

std::vector<int> GameModel::GetEmptyCols(int /*last*/, bool exceptItems) const {
    std::vector<int> cols;
    for (int x = 0; x < env.gridCols; ++x)
        if (IsOpenTop(x, exceptItems)) cols.push_back(x);
    return cols;
}

bool GameModel::IsEmptyCol(int x, bool exceptItems) const {
    return x >= 0 && x < env.gridCols && IsOpenTop(x, exceptItems);
}

int GameModel::GetEmptyCol(int last, bool exceptItems) const {
    // The last column is kept while it is open; a choice among the others follows only when it is
    // not, and -1 means none is open.
    if (IsEmptyCol(last, exceptItems)) return last;
    std::vector<int> cols = GetEmptyCols(last, exceptItems);
    if (cols.empty()) return -1;
    return Tavix::ListExtension::Choice(cols);
}

int GameModel::GetEmptyColForItem(bool exceptCenterTop) const {
    std::vector<int> open1;
    std::vector<int> open2;
    for (int x = 0; x < env.gridCols; ++x) {
        if (RawCell(x, 1) >= 1) continue;
        open1.push_back(x);
        // Columns free in both rows 1 and 2 are preferred. Those free only in row 1 are a
        // fallback, which exceptCenterTop rules out.
        if (RawCell(x, 2) < 1) open2.push_back(x);
    }
    if (!open2.empty()) return Tavix::ListExtension::Choice(open2);
    if (exceptCenterTop || open1.empty()) return -1;
    return Tavix::ListExtension::Choice(open1);
}

void GameModel::CalcActionIds() {
    std::vector<UnitBase*> list;
    for (int y = 0; y < env.gridRows; ++y)
        for (int x = 0; x < env.gridCols; ++x)
            if (UnitBase* u = GetUnitByHash(RawCell(x, y))) list.push_back(u);
    // The highest id comes first, so ids 9, 4 and 7 become 0, 2 and 1. Equal ids keep their board
    // order because the sort is stable.
    std::stable_sort(list.begin(), list.end(),
                     [](const UnitBase* a, const UnitBase* b) { return a->actionId > b->actionId; });
    for (size_t i = 0; i < list.size(); ++i) list[i]->SetActionId(static_cast<int>(i), false);
    // Beyond the ids just given: three pieces take 0 to 2 and 4 is passed.
    UnitBase::ResetActionId(static_cast<int>(list.size()) + 1);
}

void GameModel::ReorderUnits(UnitBase* topUnit, bool calcNewOrder) {
    std::vector<UnitBase*> list;
    list.reserve(removedUnits.size() + units.size());
    // Pieces already taken off the board still need a drawing order while they move.
    for (const auto& r : removedUnits)
        if (UnitBase* u = r.get(); u && u->isMoving()) list.push_back(u);
    for (const auto& r : units)
        if (UnitBase* u = r.get()) list.push_back(u);
    if (calcNewOrder) {
        // Row by row from the top, then left to right: column 3 of row 1 comes before column 0 of
        // row 2.
        std::stable_sort(list.begin(), list.end(), [](const UnitBase* a, const UnitBase* b) {
            return a->y != b->y ? a->y < b->y : a->x < b->x;
        });
        for (size_t i = 0; i < list.size(); ++i) list[i]->SetOrderId(static_cast<int>(i));
    }
    if (topUnit) topUnit->IncrActionId();
    std::stable_sort(list.begin(), list.end(),
                     [](const UnitBase* a, const UnitBase* b) { return a->orderId < b->orderId; });
    // Sorting orders are made consecutive from 1, so order ids 4, 4 and 9 become 1, 2 and 3, with
    // ties kept in list order.
    for (size_t i = 0; i < list.size(); ++i) list[i]->SetSortingOrder(static_cast<int>(i) + 1);
}

std::vector<UnitData> GameModel::RemoveUnits(int goal) {
    std::vector<UnitData> records;
    bool goalSkipped = false;
    for (const auto& r : units) {
        UnitBase* u = r.get();
        if (!u || u->type() != UnitType::Block) continue;
        // Leaves only the first block of the goal level out of the records: goal 5 with levels 5,
        // 3, 5 records 3 and 5. The block left out is still released below, and a goal of 0 leaves
        // none out.
        if (goal > 0 && !goalSkipped && u->level == goal) {
            goalSkipped = true;
            continue;
        }
        if (u->level > 0) records.push_back(u->ToUnitData());
    }
    // Moved out first: a release may run code that looks at the model.
    std::vector<UnitRef> onBoard = std::move(units);
    std::vector<UnitRef> leaving = std::move(removedUnits);
    units.clear();
    removedUnits.clear();
    ResetGrid();
    for (auto& r : onBoard) ReleaseUnit(r.get());
    for (auto& r : leaving) ReleaseUnit(r.get());
    return records;
}

bool GameModel::CheckDead() const {
    // The board is dead when row 1 of every column holds a piece other than a coin or chest.
    for (int x = 0; x < env.gridCols; ++x)
        if (IsOpenTop(x, true)) return false;
    return true;
}

void GameModel::ReleaseUnit(UnitBase* unit) {
    if (!unit) return;
    // Cleared before the release, so currUnit does not go on pointing at a released piece.
    if (currUnit.get() == unit) currUnit.reset();
    unit->Release();
}

UnitBase* GameModel::keepedUnit() const { return keepedUnit_.get(); }

void GameModel::EnterItemMode(ProductItemType type) {
    isItemMode_ = true;
    currItemType_ = type;
}

void GameModel::SetKeepedUnit() {
    UnitBase* u = currUnit.get();
    if (!u) {
        Engine::Log::Error("[FAILED] SetKeepedUnit():: keepedUnit is NULL");
        return;
    }
    keepedUnit_ = currUnit;
    // The cell is emptied only if it still holds this piece, so another piece there is not wiped
    // out.
    if (GetCell(u->x, u->y) == u->hash) SetRawCell(u->x, u->y, 0);
    std::erase_if(units, [u](const UnitRef& r) { return r.get() == u; });
    // The motion halts here and goes on when ExitItemMode restores the piece.
    u->PauseTween();
}

void GameModel::ExitItemMode(bool restoreKeepedUnit, bool checkError) {
    UnitBase* kept = keepedUnit_.get();
    if (kept) {
        if (restoreKeepedUnit) {
            currUnit = keepedUnit_;
            // Undoes SetKeepedUnit: the hash returns to its cell, if that lies on the board, and
            // the piece to units.
            if (GetCell(kept->x, kept->y) >= 0) SetRawCell(kept->x, kept->y, kept->hash);
            units.push_back(keepedUnit_);
            kept->ResumeTween();
        } else {
            // Also clears currUnit if it is still the kept piece.
            ReleaseUnit(kept);
        }
    } else if (checkError) {
        Engine::Log::Error("[FAILED] SetKeepedUnit():: keepedUnit is NULL");
    }
    // Done on both paths and also when nothing was kept, so item mode ends in any case.
    keepedUnit_.reset();
    isItemMode_ = false;
}

bool GameModel::CanUseItem(ProductItemType type) const {
    switch (type) {
        case ProductItemType::bomb: return CanUseItem_Bomb();
        case ProductItemType::levelUp: return CanUseItem_Shuffle();
        default: return false;
    }
}

bool GameModel::IsCurr(const UnitBase* u) const { return u == currUnit.get(); }

int GameModel::CountPlainBlocks(int atLeast) const {
    int n = 0;
    for (const auto& r : units) {
        const UnitBase* u = r.get();
        // Stops at the number asked for, so the result is not a total: 6 blocks with atLeast 2
        // return 2. The current piece is not counted.
        if (u && !IsCurr(u) && IsPlainBlock(*u) && ++n >= atLeast) break;
    }
    return n;
}

bool GameModel::CanUseItem_Bomb() const { return CountPlainBlocks(1) >= 1; }
bool GameModel::CanUseItem_Shuffle() const { return CountPlainBlocks(2) >= 2; }
bool GameModel::CanUseItem_LevelUp() const { return CountPlainBlocks(1) >= 1; }

std::vector<UnitBase*> GameModel::GetAroundUnit(const UnitBase& unit, int dist) const {
    std::vector<UnitBase*> out;
    if (dist < 1) return out;
    // From 4 up the distance no longer matters: the plain blocks of the whole board are returned,
    // the given unit included if it is one of them.
    if (dist >= 4) {
        for (const auto& r : units)
            if (UnitBase* u = r.get(); u && IsPlainBlock(*u)) out.push_back(u);
        return out;
    }
    const auto& offsets = dist == 1 ? aroundOffset1 : dist == 2 ? aroundOffset2 : aroundOffset3;
    for (const auto& [dx, dy] : offsets)
        if (UnitBase* u = GetUnit(unit.x + dx, unit.y + dy); u && IsPlainBlock(*u)) out.push_back(u);
    return out;
}
