#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/storage/PrefStoreBackend.h"
#include "engine/storage/PrefStoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// Preferences in one SQLite table, in WAL mode: a commit is one append to the log, and a process
// killed mid-write leaves the last committed state.
class PrefStoreSqlite final : public PrefStoreBackend {
public:
    ~PrefStoreSqlite() override;
    PrefStoreSqlite(const PrefStoreSqlite&) = delete;
    PrefStoreSqlite& operator=(const PrefStoreSqlite&) = delete;

    enum class OpenStatus { Ok, Damaged, Failed };

    // Opens (or makes) the file, checks it and reads every entry into `entries`.
    static std::unique_ptr<PrefStoreSqlite> TryOpen(const std::filesystem::path& file, PrefMap& entries,
                                                    OpenStatus& status, std::string& error);
    // TryOpen; a damaged file is moved aside (logged, and `movedAside` set when given) and a fresh
    // one made. Null, logged, when no file can be used at all.
    static std::unique_ptr<PrefStoreSqlite> OpenOrRecover(const std::filesystem::path& file, PrefMap& entries,
                                                          bool* movedAside = nullptr);

    // Reads every entry of `file` without writing to it or beside it. False, with `error`, when the
    // file cannot be read either.
    static bool ReadOnly(const std::filesystem::path& file, PrefMap& entries, std::string& error);

    // Whether an SQLite result code (primary or extended) says the file is not a sound database.
    static bool IsDamage(int code);

    bool Apply(std::span<const PrefChange> changes, std::string& error) override;
    bool Clear(std::string& error) override;

    const std::filesystem::path& file() const { return file_; }

private:
    explicit PrefStoreSqlite(std::filesystem::path file) : file_(std::move(file)) {}
    bool Exec(const char* sql, std::string& error);
    bool Prepare(const char* sql, sqlite3_stmt** stmt, std::string& error);
    std::string LastError() const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};

}  // namespace Engine
