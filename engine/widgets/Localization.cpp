/*
 * Holds one shared language table and answers text look-ups from it. Look-ups go through
 * EnsureLoaded, which fetches the pack on first need and hands it to LoadCSV, which parses it with
 * ParseCSV and fills the State. Selecting a language changes only the column that Get reads and
 * then broadcasts, as the texts of every language stay in memory. LoadCSV does not broadcast by
 * itself.
 */
#include "engine/widgets/Localization.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/widgets/LocalizationListener.h"
#include "engine/widgets/TextAsset.h"

namespace Engine {
namespace {
struct State {
    Localization::LoadFunction loader;
    bool loaded = false;
    std::vector<std::string> languages;
    std::string language;
    // Index into languages and into a row's texts; both leave out the key column, so CSV cell 1 is
    // column 0.
    int column = 0;
    std::unordered_map<std::string, std::vector<std::string>> table;
};
// Built on first call, so it can be used during the start-up of other static objects.
State& S() {
    static State s;
    return s;
}
constexpr const char* kResource = "Localization";
}  // namespace

void Localization::loadFunction(LoadFunction fn) { S().loader = std::move(fn); }
const Localization::LoadFunction& Localization::loadFunction() { return S().loader; }

bool Localization::localizationHasBeenSet() { return S().loaded; }
// Clearing the flag keeps the language code, so the next load can select the same language again.
void Localization::localizationHasBeenSet(bool loaded) { S().loaded = loaded; }

void Localization::Reset() { S() = State{}; }

std::vector<std::vector<std::string>> Localization::ParseCSV(std::string_view csv) {
    std::vector<std::vector<std::string>> rows;
    size_t i = 0, n = csv.size();
    if (n >= 3 && static_cast<unsigned char>(csv[0]) == 0xEF && static_cast<unsigned char>(csv[1]) == 0xBB &&
        static_cast<unsigned char>(csv[2]) == 0xBF)
        i = 3;  // UTF-8 byte order mark
    std::vector<std::string> row;
    std::string cell;
    // Tells a blank line from a row whose only cell is a quoted empty one; the first is skipped,
    // the second is kept.
    bool rowHasContent = false;
    // Runs one step past the last character so that a final row without a line break is still
    // stored.
    while (i <= n) {
        if (i == n) {
            if (rowHasContent || !cell.empty()) {
                row.push_back(cell);
                rows.push_back(row);
            }
            break;
        }
        char c = csv[i];
        // A quote opens a quoted cell only while the cell is empty; later it is plain text, as in
        // 5"x. The input "a""b",c gives the cells a"b and c.
        if (c == '"' && cell.empty()) {
            // Quoted cell: runs to the closing quote; "" is a quote.
            size_t j = i + 1;
            bool closed = false;
            while (j < n) {
                if (csv[j] == '"') {
                    if (j + 1 < n && csv[j + 1] == '"') {
                        cell += '"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                cell += csv[j++];
            }
            if (!closed)
                throw LocalizationError("Language pack has an unterminated quoted cell in row " +
                                        std::to_string(rows.size() + 1));
            rowHasContent = true;
            // The cell is not stored yet: the comma, line break or end of input that follows does
            // that, and plain text before it is appended.
            i = j;
            continue;
        }
        if (c == ',') {
            row.push_back(cell);
            cell.clear();
            rowHasContent = true;
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (rowHasContent || !cell.empty()) {
                row.push_back(cell);
                rows.push_back(row);
            }
            row.clear();
            cell.clear();
            rowHasContent = false;
            // Takes CR LF as one line break; a lone CR or LF also ends a row.
            if (c == '\r' && i + 1 < n && csv[i + 1] == '\n') ++i;
            ++i;
            continue;
        }
        cell += c;
        rowHasContent = true;
        ++i;
    }
    return rows;
}

void Localization::LoadCSV(std::string_view csv) {
    // Parsing and the header check come before any change to the state, so a pack that throws
    // leaves the old table in place.
    auto rows = ParseCSV(csv);
    if (rows.empty() || rows[0].size() < 2) throw LocalizationError("Language pack has no header row of languages");
    State& s = S();
    s.languages.assign(rows[0].begin() + 1, rows[0].end());
    s.table.clear();
    for (size_t r = 1; r < rows.size(); ++r) {
        auto& row = rows[r];
        if (row.empty() || row[0].empty()) continue;
        // A short row stays short (a missing cell reads as empty, see Get): padding every row to
        // the header's width would let a small pack with a wide header ask for columns x rows.
        const size_t cells = std::min(row.size() - 1, s.languages.size());
        // With two languages, a key followed by three texts gives min(3, 2) = 2, so the third text
        // is dropped.
        std::vector<std::string> texts(std::make_move_iterator(row.begin() + 1),
                                       std::make_move_iterator(row.begin() + 1 + static_cast<std::ptrdiff_t>(cells)));
        s.table[row[0]] = std::move(texts);  // a later row with the same key wins
    }
    s.loaded = true;
    // The new pack may order its languages differently, so the column is looked up again from the
    // code.
    auto it = std::find(s.languages.begin(), s.languages.end(), s.language);
    if (it == s.languages.end()) {
        s.language = s.languages.front();
        s.column = 0;
    } else {
        s.column = static_cast<int>(it - s.languages.begin());
    }
}

// A failed attempt leaves loaded false, so the next look-up tries again, and a malformed pack is
// logged each time.
bool Localization::EnsureLoaded() {
    State& s = S();
    if (s.loaded) return true;
    std::optional<std::string> bytes;
    if (s.loader) bytes = s.loader(kResource);
    // Also reached when a loader is set but returns nullopt, so the resource serves as its
    // fallback.
    if (!bytes) {
        if (auto a = Resources::Load<TextAsset>(kResource)) bytes = a->text;
    }
    if (!bytes) return false;
    try {
        LoadCSV(*bytes);
    } catch (const LocalizationError& e) {
        Log::Error(e.what());
        return false;
    }
    return true;
}

const std::vector<std::string>& Localization::knownLanguages() {
    EnsureLoaded();
    return S().languages;
}

const std::string& Localization::language() {
    EnsureLoaded();
    return S().language;
}

void Localization::language(const std::string& code) {
    if (!EnsureLoaded()) return;
    State& s = S();
    auto it = std::find(s.languages.begin(), s.languages.end(), code);
    int col = it == s.languages.end() ? 0 : static_cast<int>(it - s.languages.begin());
    s.column = col;
    // The list can be empty here if the loaded flag was set by hand without reading a pack.
    s.language = s.languages.empty() ? std::string() : s.languages[static_cast<size_t>(col)];
    Broadcast();
}

// In column 2, a row with the texts Yes and Oui fails 2 < 2 and falls back to Yes. A known key
// with no texts gives an empty string, not the key.
std::string Localization::Get(const std::string& key) {
    if (!EnsureLoaded()) return key;
    State& s = S();
    auto it = s.table.find(key);
    if (it == s.table.end()) return key;
    const auto& texts = it->second;
    size_t col = static_cast<size_t>(s.column);
    if (col < texts.size() && !texts[col].empty()) return texts[col];
    return texts.empty() ? std::string() : texts[0];
}

bool Localization::Exists(const std::string& key) {
    if (!EnsureLoaded()) return false;
    return S().table.count(key) != 0;
}

void Localization::Broadcast() {
    if (!World::Exists()) return;
    for (GameObject* go : World::Get().AllObjects()) {
        // Iterates over a copy, so a listener may add or remove components; those destroyed
        // meanwhile are skipped below.
        auto comps = go->components();
        for (auto& c : comps) {
            if (c->isDestroyed()) continue;
            if (auto* l = dynamic_cast<LocalizationListener*>(c.get())) l->OnLocalize();
        }
    }
}

}  // namespace Engine
