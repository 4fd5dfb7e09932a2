#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/PrefStoreBackend.h"
#include "engine/storage/PrefStoreValue.h"

namespace Engine {

// Key-value preferences (integers, floats, texts). Reads come from an in-memory cache; writes go
// through to the back-end at once, each call in one transaction, and reach the cache only once
// stored. While a batch is open (PrefBatch) writes reach the cache at once and the back-end
// together, in one transaction, when the outermost batch ends. A key read as a kind other than
// the one it holds gives the default. Main thread only.
class PrefStore {
public:
    // A store over `backend` holding `entries` already (a null backend keeps everything in memory).
    explicit PrefStore(std::unique_ptr<PrefStoreBackend> backend = nullptr, PrefMap entries = {});
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // The SQLite store in `file` (WAL mode), its folder made when missing. A damaged file is moved
    // aside with a logged error and the store starts empty; a file that cannot be opened at all
    // gives a memory-only store, also with a logged error; a file that can be read but not written
    // (a read-only folder, a lock held elsewhere) gives its values in a read-only store. Never null.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file);
    // A store that keeps nothing beyond the process (tests).
    static std::unique_ptr<PrefStore> InMemory();

    bool HasKey(const std::string& key) const;
    std::optional<PrefKind> KindOf(const std::string& key) const;
    const PrefValue* Find(const std::string& key) const;
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    std::vector<std::string> Keys() const;
    size_t size() const { return entries_.size(); }

    // Each returns whether the change was stored; a failure is logged and changes nothing.
    bool SetInt(const std::string& key, int32_t value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    // Several changes in one transaction: all are stored, or none.
    bool Apply(std::span<const PrefChange> changes);
    bool Apply(std::initializer_list<PrefChange> changes);

    // Batches: every change made between BeginBatch and the matching EndBatch is read back at
    // once and stored in one transaction when the outermost batch ends; a nested batch joins the
    // outer one. EndBatch(false) at any depth, or a commit the back-end refuses, puts the cache back as it was
    // before the outermost batch began (a refused commit is logged). EndBatch answers whether the
    // changes were stored, or for a nested batch whether nothing has failed so far.
    void BeginBatch();
    bool EndBatch(bool commit = true);
    bool inBatch() const { return batchDepth_ > 0; }
    // What the player should hear of: the file was damaged and set aside (the store started
    // empty), or changes are not kept (the file can only be read, none could be opened, or a
    // write failed).
    enum class Trouble { Damaged, NotKept };
    // The troubles not yet taken, in the order they arose; each kind is handed out once per store.
    std::vector<Trouble> TakeTroubles();

    // Whether the entries outlast the process.
    bool persistent() const { return backend_ != nullptr; }
    // Whether every change is refused (with a logged error) because the file could only be read.
    bool readOnly() const { return readOnly_; }

    // The process-wide store behind the static preference calls. Until one is installed a
    // memory-only store stands in (with a warning), so early reads never crash.
    static PrefStore& Current();
    static void SetCurrent(std::unique_ptr<PrefStore> store);
    // Counts installations of the current store, so layers that derive state from its entries
    // know when to derive it again.
    static uint64_t generation();

private:
    bool Store(std::span<const PrefChange> changes);
    void Record(const PrefChange& change);
    void RollBack();
    bool RefuseWhenReadOnly(const char* what);
    void Note(Trouble trouble);

    std::unique_ptr<PrefStoreBackend> backend_;
    PrefMap entries_;
    bool readOnly_ = false;

    // The open batch: its depth, the keys it touched in the order first touched, and each
    // one's value before the batch (none: absent).
    int batchDepth_ = 0;
    bool batchAborted_ = false;  // a nested batch was ended without commit
    std::vector<std::string> batchKeys_;
    std::unordered_map<std::string, std::optional<PrefValue>> batchBefore_;
    unsigned troublesSeen_ = 0;  // one bit per kind
    std::vector<Trouble> troubles_;
};

}  // namespace Engine
