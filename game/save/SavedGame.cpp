/*
 * Turns a running game into one line of text and back. Each nesting level has its own separator:
 * `|` between fields, `,` between list items, then `;` and `:` inside an item, so a text is taken
 * apart by splitting on one character at a time. Write and Read agree on field positions only
 * through their order, so a field added or moved in one must change in the other. Parsing helpers
 * throw SavedGameError at the first bad value, and Read fills a local object, which is lost when
 * that happens.
 */
#include "game/save/SavedGame.h"

#include <charconv>
#include <set>
#include <utility>

namespace {

std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    size_t a = s.find_first_not_of(ws);
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}

// Returns one more entry than there are separators and keeps empty ones: "a||b" gives "a", "",
// "b", and an empty text gives one empty entry. Read relies on this to find fields by index.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

void AppendNumber(std::string& out, int v) {
    // The longest int, -2147483648, takes 11 characters, so 16 are enough and the result code
    // needs no test.
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void AppendPiece(std::string& out, const UnitData& d) {
    AppendNumber(out, static_cast<int>(d.type));
    out += ';';
    AppendNumber(out, d.level);
    out += ':';
    AppendNumber(out, d.x);
    out += ':';
    AppendNumber(out, d.y);
}

void CheckLevel(const UnitData& d, const std::string& text) {
    if (d.level < 1 || d.level > SavedGame::kMaxLevel)
        throw SavedGameError("level out of range in \"" + text + "\"");
}

void CheckCell(const UnitData& d, const BoardGrid& grid, const std::string& text) {
    if (d.x < 0 || d.x >= grid.gridCols || d.y < 0 || d.y >= grid.gridRows)
        throw SavedGameError("cell outside the board in \"" + text + "\"");
}

}  // namespace

std::string SavedGame::PieceText(const UnitData& d) {
    std::string s;
    AppendPiece(s, d);
    return s;
}

std::string SavedGame::Write() const {
    std::string s;
    s.reserve(64 + units.size() * 12 + queue.size() * 6);
    s += "style?";
    // The separator goes before each number, which makes "style?" field 0 and puts stage to score
    // in fields 1 to 5.
    for (int v : {stage, goal, mergeCount, userLevel, score}) {
        s += '|';
        AppendNumber(s, v);
    }
    s += '|';
    // A missing piece still leaves its empty field between two separators, so the later fields
    // keep their index.
    if (currUnit) AppendPiece(s, *currUnit);
    s += '|';
    for (size_t i = 0; i < units.size(); ++i) {
        if (i) s += ',';
        AppendPiece(s, units[i]);
    }
    s += '|';
    if (goalUnit) AppendPiece(s, *goalUnit);
    s += '|';
    for (size_t i = 0; i < queue.size(); ++i) {
        if (i) s += ',';
        AppendNumber(s, static_cast<int>(queue[i].type));
        s += ':';
        AppendNumber(s, queue[i].level);
    }
    s += '|';
    // Absent values are written as 0, so a written text has both last fields.
    AppendNumber(s, guestId.value_or(0));
    s += '|';
    AppendNumber(s, reviveCount.value_or(0));
    return s;
}

int SavedGame::ParseInt(const std::string& raw, const char* what) {
    std::string t = Trim(raw);
    int v = 0;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over here.
    if (!t.empty() && *first == '+') ++first;
    auto r = std::from_chars(first, last, v);
    // The end test rejects trailing characters such as "12a"; an overflowing number is caught by
    // the error code.
    if (t.empty() || r.ec != std::errc() || r.ptr != last)
        throw SavedGameError(std::string(what) + " is not a whole number: \"" + raw + "\"");
    return v;
}

UnitType SavedGame::ParseKind(const std::string& text) {
    int k = ParseInt(text, "kind");
    // The switch has no default, so a number that is no listed kind falls through to the throw. A
    // new UnitType must be listed here before saved texts can use it.
    switch (static_cast<UnitType>(k)) {
        case UnitType::Block:
        case UnitType::Coin:
        case UnitType::Chest:
        case UnitType::Bomb:
        case UnitType::LevelUp:
        case UnitType::LevelUpTop: return static_cast<UnitType>(k);
    }
    throw SavedGameError("unknown kind " + Trim(text));
}

// "0;2:3:6" splits into "0" and "2:3:6", giving a level 2 Block at column 3, row 6. The cell is
// not compared with a board here, since the board's size is known only to Read.
UnitData SavedGame::ParsePiece(const std::string& text) {
    auto kindAndRest = Split(text, ';');
    if (kindAndRest.size() != 2) throw SavedGameError("piece text needs kind;level:x:y, got \"" + text + "\"");
    auto parts = Split(kindAndRest[1], ':');
    if (parts.size() != 3) throw SavedGameError("piece text needs kind;level:x:y, got \"" + text + "\"");
    UnitData d(ParseKind(kindAndRest[0]), ParseInt(parts[0], "level"), ParseInt(parts[1], "column"),
               ParseInt(parts[2], "row"));
    CheckLevel(d, text);
    return d;
}

UnitData SavedGame::ParseQueueItem(const std::string& text) {
    auto parts = Split(text, ':');
    if (parts.size() != 2) throw SavedGameError("queue item needs kind:level, got \"" + text + "\"");
    UnitData d(ParseKind(parts[0]), ParseInt(parts[1], "level"));
    CheckLevel(d, text);
    return d;
}

SavedGame SavedGame::Read(const std::string& text, const BoardGrid& grid) {
    auto f = Split(text, '|');
    // Fields 1 to 9 are indexed directly below, so the count has to be tested first.
    if (f.size() < 10) throw SavedGameError("running-game text has " + std::to_string(f.size()) + " fields, needs 10");
    SavedGame g;
    g.stage = ParseInt(f[1], "stage");
    if (g.stage < 1) throw SavedGameError("stage out of range: " + Trim(f[1]));
    g.goal = ParseInt(f[2], "goal");
    g.mergeCount = ParseInt(f[3], "merge count");
    g.userLevel = ParseInt(f[4], "user level");
    g.score = ParseInt(f[5], "score");

    std::set<std::pair<int, int>> cells;
    // Shared by the board list and the goal crate, so both claim their cells in one set and the
    // crate cannot overlap a listed piece.
    auto board = [&](const std::string& item) {
        UnitData d = ParsePiece(item);
        CheckCell(d, grid, item);
        if (!cells.insert({d.x, d.y}).second) throw SavedGameError("two pieces on one cell: \"" + item + "\"");
        return d;
    };

    // The piece in hand skips the board check: its cell is not compared with the grid and may
    // equal that of a board piece.
    if (std::string curr = Trim(f[6]); !curr.empty()) g.currUnit = ParsePiece(curr);
    for (const std::string& raw : Split(f[7], ',')) {
        std::string item = Trim(raw);
        // An empty field splits into one empty item, which is skipped here and leaves the list
        // empty.
        if (!item.empty()) g.units.push_back(board(item));
    }
    if (std::string goalText = Trim(f[8]); !goalText.empty()) g.goalUnit = board(goalText);
    // The field is tested before splitting because ParseQueueItem throws on an empty item.
    if (std::string q = Trim(f[9]); !q.empty())
        for (const std::string& item : Split(q, ',')) g.queue.push_back(ParseQueueItem(item));
    if (f.size() > 10) g.guestId = ParseInt(f[10], "guest id");
    if (f.size() > 11) g.reviveCount = ParseInt(f[11], "revive count");
    // Runs last because the limit depends on whether goalUnit was read.
    g.CheckBelowGoal(g.goal);
    return g;
}

// With goal 6, blocks up to level 5 pass, or up to 6 when goalUnit is set. Other kinds are not
// limited. The subtraction is done in long long so that the lowest int cannot overflow.
void SavedGame::CheckBelowGoal(int stageGoal) const {
    // The goal crate stands apart; a second one made in the same turn may stand on the board.
    const long long limit = goalUnit ? stageGoal : static_cast<long long>(stageGoal) - 1;
    for (const UnitData& d : units)
        if (d.type == UnitType::Block && d.level > limit)
            throw SavedGameError("block of level " + std::to_string(d.level) + " at or above the goal " +
                                 std::to_string(stageGoal));
}
