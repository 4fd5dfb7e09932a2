/*
 * Answers preference reads from the map entries_ and keeps an optional back-end in step with it.
 * The setters and DeleteKey all go through Apply, which stores first and then edits the map, or
 * inside a batch records the old values and edits the map at once. EndBatch then writes the net
 * result through Store or undoes it with RollBack. The process-wide store sits in one slot, and a
 * counter rises each time that slot is filled by SetCurrent or Current.
 */
#include "engine/storage/PrefStore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PrefStoreSqlite.h"

namespace Engine {

namespace {

// A function-local static is built on first use, so static initialisers elsewhere can already call
// Current().
std::unique_ptr<PrefStore>& CurrentSlot() {
    static std::unique_ptr<PrefStore> current;
    return current;
}
uint64_t currentGeneration = 0;

}  // namespace

PrefStore::PrefStore(std::unique_ptr<PrefStoreBackend> backend, PrefMap entries)
    : backend_(std::move(backend)), entries_(std::move(entries)) {}

PrefStore::~PrefStore() = default;

// Tries a writable store first, then a read-only load, then plain memory.
std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& file) {
    PrefMap entries;
    bool movedAside = false;
    auto backend = PrefStoreSqlite::OpenOrRecover(file, entries, &movedAside);
    std::unique_ptr<PrefStore> store;
    std::string error;
    if (backend) {
        store = std::make_unique<PrefStore>(std::move(backend), std::move(entries));
    } else if (PrefStoreSqlite::ReadOnly(file, entries, error)) {
        // A file that can be read but not written keeps its values for this run.
        Log::Error("Preference store: " + file.string() +
                   " can only be read; its values are loaded and changes are not kept");
        store = std::make_unique<PrefStore>(nullptr, std::move(entries));
        // The flag is needed because Store reports success for a null back-end, which would make
        // lost changes look kept.
        store->readOnly_ = true;
        store->Note(Trouble::NotKept);
    } else {
        store = InMemory();
        store->Note(Trouble::NotKept);
    }
    // Kept apart from the branches because a file may be set aside and the store still end up in
    // memory; both troubles are then reported.
    if (movedAside) store->Note(Trouble::Damaged);
    return store;
}

std::unique_ptr<PrefStore> PrefStore::InMemory() { return std::make_unique<PrefStore>(); }

bool PrefStore::HasKey(const std::string& key) const { return entries_.contains(key); }

std::optional<PrefKind> PrefStore::KindOf(const std::string& key) const {
    const PrefValue* v = Find(key);
    if (!v) return std::nullopt;
    // The qualifier picks the free function; a plain KindOf would find this member instead.
    return Engine::KindOf(*v);
}

// The pointer leads into entries_, so it must not be used after the key is deleted or the entries
// are cleared.
const PrefValue* PrefStore::Find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

int32_t PrefStore::GetInt(const std::string& key, int32_t defaultValue) const {
    const PrefValue* v = Find(key);
    // get_if gives null for another kind, so a key holding the float 2.5 read with default 7 gives
    // 7.
    const auto* p = v ? std::get_if<int32_t>(v) : nullptr;
    return p ? *p : defaultValue;
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
    const PrefValue* v = Find(key);
    const auto* p = v ? std::get_if<float>(v) : nullptr;
    return p ? *p : defaultValue;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const PrefValue* v = Find(key);
    const auto* p = v ? std::get_if<std::string>(v) : nullptr;
    return p ? *p : defaultValue;
}

std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [k, v] : entries_) keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool PrefStore::SetInt(const std::string& key, int32_t value) { return Apply({PrefChange::Set(key, value)}); }
bool PrefStore::SetFloat(const std::string& key, float value) { return Apply({PrefChange::Set(key, value)}); }
bool PrefStore::SetString(const std::string& key, const std::string& value) {
    return Apply({PrefChange::Set(key, value)});
}
bool PrefStore::DeleteKey(const std::string& key) { return Apply({PrefChange::Delete(key)}); }

bool PrefStore::Apply(std::initializer_list<PrefChange> changes) {
    return Apply(std::span<const PrefChange>(changes.begin(), changes.size()));
}

void PrefStore::Note(Trouble trouble) {
    // Damaged is bit 1 and NotKept bit 2. TakeTroubles empties the list but not these bits, so a
    // second failed write is not announced again.
    const unsigned bit = 1u << static_cast<unsigned>(trouble);
    if (troublesSeen_ & bit) return;
    troublesSeen_ |= bit;
    troubles_.push_back(trouble);
}

std::vector<PrefStore::Trouble> PrefStore::TakeTroubles() { return std::exchange(troubles_, {}); }

bool PrefStore::RefuseWhenReadOnly(const char* what) {
    if (!readOnly_) return false;
    Note(Trouble::NotKept);
    Log::Error(std::string("Preference store: the file can only be read; ") + what + " was not kept");
    return true;
}

bool PrefStore::Store(std::span<const PrefChange> changes) {
    // A memory-only store has nothing to write, so its changes count as stored.
    if (!backend_) return true;
    std::string error;
    if (backend_->Apply(changes, error)) return true;
    Log::Error("Preference store: write failed, nothing was changed: " + error);
    Note(Trouble::NotKept);
    return false;
}

void PrefStore::Record(const PrefChange& c) {
    // Only the first touch counts: a key going from 5 to 6 to 7 in one batch keeps 5 as its old
    // value. An absent key is recorded as nullopt, which makes RollBack erase it.
    if (!batchBefore_.contains(c.key)) {
        const PrefValue* before = Find(c.key);
        batchBefore_.emplace(c.key, before ? std::optional<PrefValue>(*before) : std::nullopt);
        batchKeys_.push_back(c.key);
    }
}

bool PrefStore::Apply(std::span<const PrefChange> changes) {
    if (changes.empty()) return true;
    if (RefuseWhenReadOnly(changes.size() == 1 ? "a change" : "a group of changes")) return false;
    // Both branches must come before the map is edited: Record reads the old value from it, and a
    // failed Store has to leave it as it was.
    if (inBatch()) {
        for (const auto& c : changes) Record(c);
    } else if (!Store(changes)) {
        return false;
    }
    for (const auto& c : changes) {
        if (c.value)
            entries_.insert_or_assign(c.key, *c.value);
        else
            entries_.erase(c.key);
    }
    return true;
}

bool PrefStore::DeleteAll() {
    if (RefuseWhenReadOnly("clearing")) return false;
    if (inBatch()) {
        // Inside a batch clearing is a delete of every key, so it commits with the rest.
        std::vector<PrefChange> deletes;
        deletes.reserve(entries_.size());
        // The keys are gathered first because Apply erases from entries_, which must not happen
        // while this loop walks it.
        for (const auto& [k, v] : entries_) deletes.push_back(PrefChange::Delete(k));
        return Apply(deletes);
    }
    if (backend_) {
        std::string error;
        if (!backend_->Clear(error)) {
            Log::Error("Preference store: clearing failed, nothing was changed: " + error);
            Note(Trouble::NotKept);
            return false;
        }
    }
    entries_.clear();
    return true;
}

void PrefStore::BeginBatch() { ++batchDepth_; }

// Moves the saved values out of batchBefore_, so EndBatch has to clear it afterwards.
void PrefStore::RollBack() {
    for (auto& [key, before] : batchBefore_) {
        if (before)
            entries_.insert_or_assign(key, std::move(*before));
        else
            entries_.erase(key);
    }
}

bool PrefStore::EndBatch(bool commit) {
    if (batchDepth_ <= 0) {
        Log::Error("Preference store: a batch was ended that was never begun");
        return false;
    }
    // The flag outlives the nested batch. With two open, EndBatch(false) inside lowers the depth
    // to 1 and answers false; the outer EndBatch(true) then reaches 0, finds the flag and rolls
    // back.
    if (!commit) batchAborted_ = true;
    if (--batchDepth_ > 0) return !batchAborted_;
    commit = !batchAborted_;
    batchAborted_ = false;
    std::vector<PrefChange> changes;
    changes.reserve(batchKeys_.size());
    if (commit) {
        // Only each key's final value is written, in the order the keys were first touched.
        for (const auto& key : batchKeys_) {
            // A key set to 1, then to 2, then deleted comes out as a single delete.
            const PrefValue* v = Find(key);
            changes.push_back(v ? PrefChange::Set(key, *v) : PrefChange::Delete(key));
        }
    }
    // A commit that touched no keys counts as stored without calling the back-end.
    bool stored = commit && (changes.empty() || Store(changes));
    if (!stored) RollBack();
    batchKeys_.clear();
    batchBefore_.clear();
    return stored;
}

PrefStore& PrefStore::Current() {
    auto& slot = CurrentSlot();
    if (!slot) {
        Log::Warning("Preference store: none opened yet; values are kept in memory only");
        slot = InMemory();
        ++currentGeneration;
    }
    return *slot;
}

void PrefStore::SetCurrent(std::unique_ptr<PrefStore> store) {
    auto& slot = CurrentSlot();
    // The old store is destroyed before the new one takes the slot, so references from Current()
    // end here. After a null store, the next Current() call puts a memory-only one in place.
    slot.reset();
    slot = std::move(store);
    ++currentGeneration;
}

uint64_t PrefStore::generation() { return currentGeneration; }

}  // namespace Engine
