#include "engine/storage/PrefStoreSqlite.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {

namespace {


struct StmtGuard {
    sqlite3_stmt* stmt = nullptr;
    ~StmtGuard() { sqlite3_finalize(stmt); }
};

// A free name beside `file` for keeping a damaged copy: "<name>.damaged", then ".damaged-2", ...
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        auto p = file;
        p += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(p, ec)) return p;
    }
}

// Reads every entry of the prefs table; SQLITE_OK, or the failing code with `entries` emptied.
int ReadEntries(sqlite3* db, const std::filesystem::path& file, PrefMap& entries) {
    StmtGuard s;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    int skipped = 0;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(s.stmt, 0)));
        int kind = sqlite3_column_int(s.stmt, 1);
        int type = sqlite3_column_type(s.stmt, 2);
        if (kind == static_cast<int>(PrefKind::Int) && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(s.stmt, 2);
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                ++skipped;
                continue;
            }
            entries.insert_or_assign(std::move(key), PrefValue(static_cast<int32_t>(v)));
        } else if (kind == static_cast<int>(PrefKind::Float) && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            entries.insert_or_assign(std::move(key), PrefValue(static_cast<float>(sqlite3_column_double(s.stmt, 2))));
        } else if (kind == static_cast<int>(PrefKind::Float) && type == SQLITE_NULL) {
            // SQLite keeps a NaN as NULL.
            entries.insert_or_assign(std::move(key), PrefValue(std::numeric_limits<float>::quiet_NaN()));
        } else if (kind == static_cast<int>(PrefKind::String) && type == SQLITE_TEXT) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 2));
            entries.insert_or_assign(std::move(key),
                                     PrefValue(std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(s.stmt, 2)))));
        } else {
            ++skipped;
        }
    }
    if (rc != SQLITE_DONE) {
        entries.clear();
        return rc;
    }
    if (skipped > 0)
        Log::Warning("Preference store: " + std::to_string(skipped) + " unreadable entries in " + file.string() +
                     " are ignored");
    return SQLITE_OK;
}

// A file name as an SQLite URI path: everything but unreserved characters and "/" percent-encoded.
std::string UriPath(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "file:";
    for (unsigned char ch : std::filesystem::absolute(file).string()) {
        if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += kHex[ch >> 4];
            out += kHex[ch & 0x0F];
        }
    }
    return out;
}

}  // namespace

bool PrefStoreSqlite::IsDamage(int code) {
    // Extended codes (SQLITE_CORRUPT_INDEX and the like) carry the primary code in the low byte.
    int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

PrefStoreSqlite::~PrefStoreSqlite() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    // The last connection checkpoints the log into the file and removes it.
    sqlite3_close_v2(db_);
}

std::string PrefStoreSqlite::LastError() const {
    return db_ ? std::string(sqlite3_errmsg(db_)) : std::string("no database");
}

bool PrefStoreSqlite::Exec(const char* sql, std::string& error) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        error = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool PrefStoreSqlite::Prepare(const char* sql, sqlite3_stmt** stmt, std::string& error) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
        error = LastError();
        return false;
    }
    return true;
}

std::unique_ptr<PrefStoreSqlite> PrefStoreSqlite::TryOpen(const std::filesystem::path& file, PrefMap& entries,
                                                          OpenStatus& status, std::string& error) {
    entries.clear();
    status = OpenStatus::Failed;
    std::unique_ptr<PrefStoreSqlite> self(new PrefStoreSqlite(file));

    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    int rc = sqlite3_open_v2(file.string().c_str(), &self->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = self->LastError();
        return nullptr;
    }
    sqlite3_extended_result_codes(self->db_, 1);
    sqlite3_busy_timeout(self->db_, 2000);

    // Every failure from here on: damage when SQLite says the file is not (or no longer) a sound
    // database, a plain failure otherwise.
    auto fail = [&](int code) {
        error = self->LastError();
        status = IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Failed;
        return nullptr;
    };

    {
        StmtGuard s;
        rc = sqlite3_prepare_v2(self->db_, "PRAGMA journal_mode=WAL", -1, &s.stmt, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_ROW) return fail(rc);
        std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
        if (mode != "wal") {
            error = "journal mode " + mode + " in place of WAL";
            return nullptr;
        }
    }
    // In WAL mode NORMAL keeps every commit across a crash of the process; only a power cut may
    // lose the last commits, never consistency.
    if (!self->Exec("PRAGMA synchronous=NORMAL", error)) return nullptr;

    {
        StmtGuard s;
        // The full check: the quick one passes rows out of key order, which later writes would
        // build on.
        rc = sqlite3_prepare_v2(self->db_, "PRAGMA integrity_check", -1, &s.stmt, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_ROW) return fail(rc);
        const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
        if (!verdict || std::string(verdict) != "ok") {
            error = verdict ? verdict : "integrity check failed";
            status = OpenStatus::Damaged;
            return nullptr;
        }
    }

    rc = sqlite3_exec(self->db_,
                      "CREATE TABLE IF NOT EXISTS prefs("
                      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    rc = ReadEntries(self->db_, file, entries);
    if (rc == SQLITE_ERROR) {
        // A table of the same name laid out otherwise is not ours to read.
        error = self->LastError();
        status = OpenStatus::Damaged;
        return nullptr;
    }
    if (rc != SQLITE_OK) return fail(rc);

    if (!self->Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", &self->upsert_, error) ||
        !self->Prepare("DELETE FROM prefs WHERE key = ?1", &self->delete_, error)) {
        entries.clear();
        return nullptr;
    }
    status = OpenStatus::Ok;
    return self;
}

std::unique_ptr<PrefStoreSqlite> PrefStoreSqlite::OpenOrRecover(const std::filesystem::path& file, PrefMap& entries,
                                                                bool* movedAside) {
    if (movedAside) *movedAside = false;
    OpenStatus status;
    std::string error;
    std::error_code ec;
    // SQLite removes the log when it closes a file it could not read, so a damaged file's log is
    // held by a second name until the file has proved sound.
    auto wal = file;
    wal += "-wal";
    auto heldWal = file;
    heldWal += ".opening-wal";
    std::filesystem::remove(heldWal, ec);
    bool walHeld = false;
    if (std::filesystem::exists(wal, ec)) {
        std::filesystem::create_hard_link(wal, heldWal, ec);
        walHeld = !ec;
    }
    auto store = TryOpen(file, entries, status, error);
    if (store || status != OpenStatus::Damaged) std::filesystem::remove(heldWal, ec);
    if (store) return store;

    if (status == OpenStatus::Damaged) {
        auto aside = AsideName(file);
        std::filesystem::rename(file, aside, ec);
        if (ec) {
            std::filesystem::remove(heldWal, ec);
            Log::Error("Preference store: " + file.string() + " is damaged (" + error +
                       ") and could not be moved aside (" + ec.message() + "); values are kept in memory only");
            return nullptr;
        }
        // The log and index belong to the damaged file; a fresh file must not pick them up.
        auto walAside = aside;
        walAside += "-wal";
        if (std::filesystem::exists(wal, ec)) {
            std::filesystem::rename(wal, walAside, ec);
            std::filesystem::remove(heldWal, ec);
        } else if (walHeld) {
            std::filesystem::rename(heldWal, walAside, ec);
        }
        auto shm = file;
        shm += "-shm";
        std::filesystem::remove(shm, ec);
        Log::Error("Preference store: " + file.string() + " is damaged (" + error + "); moved it to " +
                   aside.string() + " and started empty");
        if (movedAside) *movedAside = true;
        store = TryOpen(file, entries, status, error);
        if (store) return store;
    }
    Log::Error("Preference store: " + file.string() + " could not be opened (" + error +
               "); values are kept in memory only");
    return nullptr;
}

bool PrefStoreSqlite::ReadOnly(const std::filesystem::path& file, PrefMap& entries, std::string& error) {
    entries.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no file to read";
        return false;
    }
    // First as a reader beside other connections; when that is refused too (a folder where the
    // WAL index cannot be made, a connection holding the file exclusively) as an unchanging file.
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2((UriPath(file) + query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            rc = ReadEntries(db, file, entries);
        }
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        if (rc == SQLITE_OK) return true;
    }
    return false;
}

bool PrefStoreSqlite::Apply(std::span<const PrefChange> changes, std::string& error) {
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    for (const auto& c : changes) {
        sqlite3_stmt* st = c.value ? upsert_ : delete_;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
        if (c.value) {
            sqlite3_bind_int(st, 2, static_cast<int>(Engine::KindOf(*c.value)));
            if (const auto* i = std::get_if<int32_t>(&*c.value)) {
                sqlite3_bind_int(st, 3, *i);
            } else if (const auto* f = std::get_if<float>(&*c.value)) {
                sqlite3_bind_double(st, 3, static_cast<double>(*f));
            } else {
                const auto& s = std::get<std::string>(*c.value);
                sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) {
            error = LastError();
            std::string ignored;
            Exec("ROLLBACK", ignored);
            return false;
        }
    }
    if (!Exec("COMMIT", error)) {
        std::string ignored;
        Exec("ROLLBACK", ignored);
        return false;
    }
    return true;
}

bool PrefStoreSqlite::Clear(std::string& error) {
    if (!Exec("DELETE FROM prefs", error)) return false;
    return true;
}

}  // namespace Engine
