/*
 * Keeps the counters in a list that fixes their order, with an index from hash to list position,
 * and converts them to and from one saved text. Load fills both through Put, and Set and Incr
 * change a counter and then write the whole record. The list and the index have to change
 * together.
 */
#include "services/achievements/AchieveStore.h"

#include "core/text/Culture.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"

namespace Tavix::Achievement {
namespace {

// Never a record: Flush writes only "|", ":" and numbers.
const std::string kUnreadable = "\n";

void LogError(const std::string& method, const std::string& text) {
    Engine::Log::Error("[TAVIX::AchieveStore] " + method + ":: " + text);
}

}  // namespace

// Collects into a local list, so out is untouched when a piece is bad. "|5:2|7:9" gives (5, 2) and
// (7, 9); an empty text succeeds with no counters.
bool AchieveStore::Parse(const std::string& record, std::vector<std::pair<int32_t, int32_t>>& out) {
    std::vector<std::pair<int32_t, int32_t>> read;
    size_t start = 0;
    while (start <= record.size()) {
        size_t bar = record.find('|', start);
        std::string piece = record.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // The leading bar makes the first piece empty, so empty pieces are skipped rather than
        // refused.
        if (!piece.empty()) {
            size_t colon = piece.find(':');
            if (colon == std::string::npos) return false;
            // Text after a second colon is ignored: "7:9:1" reads as 7 with value 9.
            size_t extra = piece.find(':', colon + 1);
            std::string_view valueText(piece);
            valueText = valueText.substr(colon + 1, extra == std::string::npos ? std::string_view::npos : extra - colon - 1);
            int hash = 0, value = 0;
            if (!Culture::TryParseInt(std::string_view(piece).substr(0, colon), hash) ||
                !Culture::TryParseInt(valueText, value))
                return false;
            read.emplace_back(hash, value);
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    out = std::move(read);
    return true;
}

void AchieveStore::Load() {
    store.clear();
    index.clear();
    const std::string key(ACHIEVE_STORE);
    // Having no record yet is normal and logs nothing, unlike a record that cannot be read.
    if (!Engine::PrefStore::Current().HasKey(key)) return;
    // The fallback differs from anything Flush writes, so a failed read is not mistaken for an
    // empty record.
    std::string record = EncryptedPlayerPrefs::GetString(key, kUnreadable);
    std::vector<std::pair<int32_t, int32_t>> counters;
    if (record == kUnreadable) {
        LogError("Load", "the saved counters failed their check; starting from none");
        return;
    }
    if (!Parse(record, counters)) {
        LogError("Load", "the saved counters are damaged; starting from none");
        return;
    }
    // A hash that occurs twice keeps the later value, in the place it first took.
    for (const auto& [hash, value] : counters) Put(hash, value);
}

// New counters are only appended and none is removed singly, so the positions in index stay valid
// until both containers are cleared.
void AchieveStore::Put(int32_t hash, int32_t value) {
    auto it = index.find(hash);
    if (it != index.end()) {
        store[it->second].second.Reset(value);
    } else {
        index.emplace(hash, store.size());
        store.emplace_back(hash, SafeInt(value, "", SafeData::SyncMode::None));
    }
}

std::string AchieveStore::Serialize() {
    std::string record;
    for (const auto& [hash, value] : store) {
        record += '|';
        record += Culture::FormatInt(hash);
        record += ':';
        record += Culture::FormatInt(value.Get());
    }
    return record;
}

void AchieveStore::Flush() { EncryptedPlayerPrefs::SetString(std::string(ACHIEVE_STORE), Serialize()); }

void AchieveStore::Clear() {
    store.clear();
    index.clear();
}

bool AchieveStore::Has(int32_t hash) { return index.count(hash) > 0; }

// Gives 0 for a counter never set; Has tells that apart from a stored 0.
int32_t AchieveStore::Get(int32_t hash) {
    auto it = index.find(hash);
    return it == index.end() ? 0 : store[it->second].second.Get();
}

int32_t AchieveStore::Set(int32_t hash, int32_t progress) {
    Put(hash, progress);
    Flush();
    return progress;
}

int32_t AchieveStore::Incr(int32_t hash, int32_t amount) {
    // Unsigned addition wraps, where signed overflow would be undefined: 2147483647 plus 1 is
    // stored as -2147483648.
    uint32_t sum = static_cast<uint32_t>(Get(hash)) + static_cast<uint32_t>(amount);
    return Set(hash, static_cast<int32_t>(sum));
}

}  // namespace Tavix::Achievement
