#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/model/BoardGrid.h"
#include "game/model/UnitData.h"

// A running-game text that cannot be read back; nothing of it may be applied.
class SavedGameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The running game as one text: twelve fields joined by "|", pieces as "kind;level:x:y", queue
// items as "kind:level". Write and Read are exact inverses for every board the game makes; Read
// checks everything before it answers, so a caller never applies half a text.
struct SavedGame {
    static constexpr int kMaxLevel = 99999;
    // The first game's board: a level-2 block in hand over a level-2 block in the bottom row.
    static constexpr const char* kTutorialBoard = "style?|1|6|0|1|1|0;2:2:0|0;2:2:6|||13|0";

    int stage = 1;
    int goal = 0;
    int mergeCount = 0;
    int userLevel = 0;
    int score = 0;
    std::optional<UnitData> currUnit;
    std::vector<UnitData> units;
    std::optional<UnitData> goalUnit;
    std::vector<UnitData> queue;
    // Absent in older texts of 10 (guest) or 11 fields (revive count).
    std::optional<int> guestId;
    std::optional<int> reviveCount;

    std::string Write() const;
    // Throws SavedGameError: fewer than 10 fields, a number that is not a whole 32-bit number, an
    // unknown kind, a level outside 1..kMaxLevel, a board cell outside the grid (columns
    // 0..gridCols-1, rows 0..gridRows-1; nothing is kept in the spare row below), two board pieces
    // on one cell, or a board block at or above the saved goal (see CheckBelowGoal).
    static SavedGame Read(const std::string& text, const BoardGrid& grid);
    // Throws SavedGameError when a board block is at or above stageGoal (with a goal crate set
    // aside, above it): such a stage could never be cleared.
    void CheckBelowGoal(int stageGoal) const;

    static std::string PieceText(const UnitData& d);
    static UnitData ParsePiece(const std::string& text);
    static UnitData ParseQueueItem(const std::string& text);
    static int ParseInt(const std::string& text, const char* what);
    static UnitType ParseKind(const std::string& text);

    bool operator==(const SavedGame&) const = default;
};
