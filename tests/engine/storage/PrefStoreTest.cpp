/*
 * Exercises the preference store in memory and on SQLite, its recovery from damaged files, its
 * read-only mode and its batches. A store starts from a map of entries and passes each change to a
 * back-end, so tests can put in a back-end that refuses or counts changes. Files are also
 * inspected and altered through separate SQLite connections, to check what is really on disk. The
 * damage tests prepare a bad file and mostly hand it to one shared helper. PlayerPrefs and
 * PrefBatch work on the process-wide current store, which a test has to install before using them.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefBatch.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/PrefStoreSqlite.h"
#include "prefstore_temp_dir.h"
#include "support/RefusingBackend.h"

using namespace Engine;

namespace {

// Runs one SQL text on the file outside the store, as another program would.
std::string RawQuery(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    std::string out;
    char* err = nullptr;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* o, int n, char** v, char**) {
            // sqlite3_exec takes a plain function pointer, so the lambda cannot capture anything
            // and gets the output string through the void pointer.
            auto& s = *static_cast<std::string*>(o);
            // Columns are joined by "|" and each row ends in a newline: a row of 1 and NULL comes
            // out as "1|NULL\n". That is why expected results such as "ok\n" carry a newline.
            for (int i = 0; i < n; ++i) s += (v[i] ? v[i] : "NULL") + std::string(i + 1 < n ? "|" : "\n");
            // Any value other than zero would make SQLite stop the query.
            return 0;
        },
        &out, &err);
    // An error replaces the rows gathered so far, so a failed query cannot pass for a short
    // result. The message belongs to SQLite's allocator and has to be freed with its own function.
    if (err) {
        out = std::string("ERR:") + err;
        sqlite3_free(err);
    }
    sqlite3_close(db);
    return out;
}


struct StoreKind {
    const char* name;
    bool sqlite;
};

// Runs each test once per kind of store, so both have to behave alike in everything but
// persistent().
class PrefStoreKinds : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        store = GetParam().sqlite ? PrefStore::Open(dir / "prefs.db") : PrefStore::InMemory();
    }
    // Declared before the store and therefore destroyed after it, so the database is closed before
    // its folder goes away.
    PrefStoreTempDir dir;
    std::unique_ptr<PrefStore> store;
};

}  // namespace

TEST_P(PrefStoreKinds, KindsDefaultsAndDeletes) {
    EXPECT_EQ(store->persistent(), GetParam().sqlite);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 7), 7);

    EXPECT_TRUE(store->SetInt("a", -5));
    EXPECT_TRUE(store->SetFloat("f", 0.1f));
    // The length of 5 keeps the NUL and the "z" behind it; a store that treated the value as a C
    // string would return only "x|y".
    EXPECT_TRUE(store->SetString("s", std::string("x|y\0z", 5)));
    EXPECT_EQ(store->GetInt("a", 7), -5);
    // Compared exactly, since a float widened to double and narrowed back is the same float.
    EXPECT_EQ(store->GetFloat("f", 2.0f), 0.1f);
    EXPECT_EQ(store->GetString("s", "d"), std::string("x|y\0z", 5));

    // A key read as another kind gives the default.
    EXPECT_EQ(store->GetFloat("a", 2.0f), 2.0f);
    EXPECT_EQ(store->GetString("a", "d"), "d");
    EXPECT_EQ(store->GetInt("f", 3), 3);
    EXPECT_EQ(store->GetInt("s", 3), 3);
    EXPECT_EQ(store->KindOf("a"), PrefKind::Int);

    // A key changes kind when written as another.
    EXPECT_TRUE(store->SetString("a", "now text"));
    // The old -5 must be gone, not merely hidden behind the text, so the default 7 comes back.
    EXPECT_EQ(store->GetInt("a", 7), 7);
    EXPECT_EQ(store->GetString("a"), "now text");

    EXPECT_TRUE(store->DeleteKey("a"));
    EXPECT_FALSE(store->HasKey("a"));
    // Deleting a key that does not exist counts as success, and the same holds for the Delete of
    // "absent" inside Apply below.
    EXPECT_TRUE(store->DeleteKey("never there"));
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"f", "s"}));
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_EQ(store->size(), 0u);
}

TEST_P(PrefStoreKinds, ApplyWritesSeveralKeysTogether) {
    ASSERT_TRUE(store->Apply({PrefChange::Set("k", 1), PrefChange::Set("k_check", std::string("c")),
                              PrefChange::Delete("absent")}));
    EXPECT_EQ(store->GetInt("k"), 1);
    EXPECT_EQ(store->GetString("k_check"), "c");
    ASSERT_TRUE(store->Apply({PrefChange::Delete("k"), PrefChange::Delete("k_check")}));
    EXPECT_EQ(store->size(), 0u);
}

// The last argument ends each test's name in Memory or Sqlite instead of a number.
INSTANTIATE_TEST_SUITE_P(Both, PrefStoreKinds, ::testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefStoreSqlite, ValuesOutliveTheStoreAndTheFileIsWal) {
    Log::SetEcho(false);
    PrefStoreTempDir dir;
    auto file = dir / "sub" / "prefs.db";  // a missing folder is made
    {
        auto store = PrefStore::Open(file);
        ASSERT_TRUE(store->persistent());
        store->SetInt("i", 2147483647);
        // The lowest int is written as a subtraction because 2147483648 does not fit an int, so
        // putting a minus before it would give a wider type.
        store->SetInt("n", -2147483647 - 1);
        store->SetFloat("f", -1.25e-20f);
        // SQLite turns a NaN bound as a double into NULL, so this value needs care to come back as
        // NaN and not as a missing entry.
        store->SetFloat("nan", std::nanf(""));
        store->SetFloat("inf", INFINITY);
        store->SetString("utf", "Grüße 漢字");
        store->SetString("empty", "");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        // Asked over a second connection while the store is open, which shows that the mode
        // belongs to the file and not just to the store's own connection.
        EXPECT_EQ(RawQuery(file, "PRAGMA journal_mode"), "wal\n");
    }
    auto store = PrefStore::Open(file);
    EXPECT_EQ(store->GetInt("i"), 2147483647);
    EXPECT_EQ(store->GetInt("n"), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("f"), -1.25e-20f);
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetFloat("inf"), INFINITY);
    EXPECT_EQ(store->GetString("utf"), "Grüße 漢字");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_FALSE(store->HasKey("gone"));
    // Seven keys remain: i, n, f, nan, inf, utf and empty. The deleted one is not counted.
    EXPECT_EQ(store->size(), 7u);
    store->DeleteAll();
    // Closes this store first, so the size checked next comes from a fresh read of the file.
    store.reset();
    EXPECT_EQ(PrefStore::Open(file)->size(), 0u);
}

TEST(PrefStoreSqlite, UnreadableRowsAreSkippedNotTrusted) {
    Log::SetEcho(false);
    PrefStoreTempDir dir;
    auto file = dir / "prefs.db";
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // the foreign rows are added.
    PrefStore::Open(file)->SetInt("good", 1);
    // Rows another program left with a kind that does not fit the value, or out of range.
    RawQuery(file, "INSERT INTO prefs VALUES('text-as-int', 1, 'abc'), ('big', 1, 4294967296), ('odd', 9, 1)");
    LogCapture log;
    auto store = PrefStore::Open(file);
    // Each bad row is dropped on its own while the good one survives. 4294967296 is 2 to the power
    // of 32, which a plain cast to a 32-bit int would quietly turn into 0.
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"good"});
    // The three rows share one warning that gives their number.
    EXPECT_EQ(log.Count(LogLevel::Warning, "3 unreadable entries"), 1);
}

TEST(PrefStore, FailedWriteChangesNothingAndIsLogged) {
    Log::SetEcho(false);
    // The entry is handed over with the back-end, so there is something to lose although no write
    // can succeed.
    PrefStore store(std::make_unique<RefusingBackend>(), PrefMap{{"k", PrefValue(1)}});
    LogCapture log;
    EXPECT_FALSE(store.SetInt("k", 2));
    // A refused Apply must leave no half behind: "a" is not added and "k" is not deleted, even in
    // the store's own view.
    EXPECT_FALSE(store.Apply({PrefChange::Set("a", 1), PrefChange::Delete("k")}));
    EXPECT_FALSE(store.DeleteAll());
    EXPECT_EQ(store.GetInt("k"), 1);
    EXPECT_FALSE(store.HasKey("a"));
    // One error for each failed call, not for each change: the Apply with two changes counts once.
    EXPECT_EQ(log.Count(LogLevel::Error, "disk full"), 3);
    // The player hears of it once, however many writes fail.
    EXPECT_EQ(store.TakeTroubles(), std::vector{PrefStore::Trouble::NotKept});
    EXPECT_FALSE(store.SetInt("k", 3));
    // Taking the troubles empties the list but does not arm the notice again, so a later failure
    // of the same sort adds nothing.
    EXPECT_TRUE(store.TakeTroubles().empty());
}

TEST(PrefStore, CurrentStoreAndStaticCalls) {
    Log::SetEcho(false);
    PrefStore::SetCurrent(PrefStore::InMemory());
    // The counter is shared by the whole process and other tests move it too, so only the
    // difference is compared.
    auto gen = PrefStore::generation();
    PlayerPrefs::SetInt("x", 3);
    EXPECT_EQ(PrefStore::Current().GetInt("x"), 3);
    PrefStore::SetCurrent(PrefStore::InMemory());
    EXPECT_EQ(PrefStore::generation(), gen + 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
}

// --- damaged files ---

namespace {

// Writes enough entries that the file spans many pages, then closes it (folding the log in).
std::filesystem::path MakeFilledFile(const PrefStoreTempDir& dir) {
    auto file = dir / "prefs.db";
    auto store = PrefStore::Open(file);
    // 400 values of 100 bytes make at least 40,000 bytes, more than nine pages of 4096, which
    // leaves room for damage well behind the header.
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    return file;
}

// Expects that opening the bad file reports the damage once, keeps the old file under another name
// and gives an empty store that really persists. The text in what tells apart the cases that share
// this helper.
void ExpectFreshWorkingStore(const PrefStoreTempDir& dir, const std::filesystem::path& file, const std::string& what) {
    LogCapture log;
    auto store = PrefStore::Open(file);
    EXPECT_EQ(log.Count(LogLevel::Error, "is damaged"), 1) << what;
    EXPECT_EQ(log.Count(LogLevel::Error, "started empty"), 1) << what;
    EXPECT_TRUE(store->persistent()) << what;
    EXPECT_EQ(store->TakeTroubles(), std::vector{PrefStore::Trouble::Damaged}) << what;
    EXPECT_EQ(store->size(), 0u) << what;
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db.damaged")) << what;
    EXPECT_TRUE(store->SetInt("after", 1)) << what;
    // Closing and opening again proves that the new entry reached the file; reading it from the
    // same store could be answered from memory.
    store.reset();
    EXPECT_EQ(PrefStore::Open(file)->GetInt("after"), 1) << what;
    // The full check, run from outside the store, shows that the replacement is a sound database
    // and not the bad file with rows added.
    EXPECT_EQ(RawQuery(file, "PRAGMA integrity_check"), "ok\n") << what;
}

}  // namespace

TEST(PrefStoreDamage, TruncatedFile) {
    Log::SetEcho(false);
    PrefStoreTempDir dir;
    auto file = MakeFilledFile(dir);
    auto size = std::filesystem::file_size(file);
    // Guards the test itself: with more than eight pages, cutting the file in half is sure to
    // remove whole pages.
    ASSERT_GT(size, 8 * 4096u);
    std::filesystem::resize_file(file, size / 2);
    ExpectFreshWorkingStore(dir, file, "truncated");
}

TEST(PrefStoreDamage, RandomBytes) {
    Log::SetEcho(false);
    PrefStoreTempDir dir;
    auto file = dir / "prefs.db";
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 gen(12345);
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 20000; ++i) out.put(static_cast<char>(gen() & 0xFF));
    // Flushes the last bytes and lets go of the file before the store opens it.
    out.close();
    ExpectFreshWorkingStore(dir, file, "random bytes");
}

TEST(PrefStoreDamage, ScribbledPagesAndForeignLayout) {
    Log::SetEcho(false);
    {
        PrefStoreTempDir dir;
        auto file = MakeFilledFile(dir);
        // Overwrite the middle of the file, leaving the header sound.
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        // Starts 100 bytes into the fourth page, at 12388, and writes 12288 bytes up to 24676,
        // just inside the seventh. The stream is opened for reading as well as writing because
        // output alone would empty the file.
        f.seekp(3 * 4096 + 100);
        for (int i = 0; i < 3 * 4096; ++i) f.put(static_cast<char>(0x5A));
        f.close();
        ExpectFreshWorkingStore(dir, file, "scribbled");
    }
    {
        PrefStoreTempDir dir;
        auto file = dir / "prefs.db";
        // This is a sound SQLite file, but its prefs table lacks the columns the store needs. The
        // store treats that like damage: it moves the file aside and starts empty.
        RawQuery(file, "CREATE TABLE prefs(x)");
        ExpectFreshWorkingStore(dir, file, "foreign layout");
    }
}

TEST(PrefStoreDamage, RowsOutOfKeyOrderThatTheQuickCheckPasses) {
    Log::SetEcho(false);
    PrefStoreTempDir dir;
    auto file = dir / "prefs.db";
    {
        auto store = PrefStore::Open(file);
        // By bytes these keys sort as B, C, a, d, but without regard to case as a, B, C, d. The
        // mix of cases is what makes the changed declaration below disagree with the stored order.
        for (const char* key : {"B", "a", "C", "d"}) store->SetInt(key, 1);
        EXPECT_TRUE(store->TakeTroubles().empty());
    }
    // Declared as ordered without case after the rows were laid out by bytes: "B" now sorts after "a".
    RawQuery(file,
             "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = replace(sql, 'PRIMARY KEY NOT NULL', "
             "'PRIMARY KEY COLLATE NOCASE NOT NULL') WHERE name = 'prefs'");
    // Confirms the premise: if the quick check did notice the wrong order, this test would no
    // longer show that Open looks further than that check.
    ASSERT_EQ(RawQuery(file, "PRAGMA quick_check"), "ok\n");
    ExpectFreshWorkingStore(dir, file, "rows out of key order");
}

TEST(PrefStoreDamage, SecondDamagedFileGetsItsOwnName) {
    Log::SetEcho(false);
    PrefStoreTempDir dir;
    auto file = dir / "prefs.db";
    for (int round = 0; round < 2; ++round) {
        // Empties the file and fills it with text. In the second round this overwrites the new
        // database that the first round's Open made.
        std::ofstream(file, std::ios::binary) << std::string(5000, 'x');
        PrefStore::Open(file);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db.damaged"));
    // The first damaged copy must not be overwritten, so the next one gets a number.
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db.damaged-2"));
}

TEST(PrefStoreDamage, UnopenableFileGivesMemoryStoreWithError) {
    Log::SetEcho(false);
    PrefStoreTempDir dir;
    std::filesystem::create_directories(dir / "prefs.db");  // a folder where the file should be
    LogCapture log;
    auto store = PrefStore::Open(dir / "prefs.db");
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(log.Count(LogLevel::Error, "in memory only"), 1);
    // A path that cannot be opened is reported as NotKept and not as Damaged. The store still
    // takes and returns values, but they end with it.
    EXPECT_EQ(store->TakeTroubles(), std::vector{PrefStore::Trouble::NotKept});
    EXPECT_TRUE(store->SetInt("k", 1));
    EXPECT_EQ(store->GetInt("k"), 1);
}

TEST(PrefStoreDamage, ExtendedCorruptionCodesCountAsDamage) {
    // Extended SQLite codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xFF is 11, which is SQLITE_CORRUPT. SQLITE_IOERR_READ is 266 and reduces to 10,
    // an I/O error. Busy, read-only and I/O errors must not count as damage, since they say
    // nothing about the content and a good file would be moved aside.
    struct Case {
        int code;
        bool damage;
    } cases[] = {
        {SQLITE_CORRUPT, true},         {SQLITE_CORRUPT_VTAB, true}, {SQLITE_CORRUPT_SEQUENCE, true},
        {SQLITE_CORRUPT_INDEX, true},   {SQLITE_NOTADB, true},       {SQLITE_BUSY, false},
        {SQLITE_IOERR_READ, false},     {SQLITE_CANTOPEN, false},    {SQLITE_READONLY_DBMOVED, false},
    };
    for (const auto& c : cases) EXPECT_EQ(PrefStoreSqlite::IsDamage(c.code), c.damage) << c.code;
}

TEST(PrefStoreDamage, DamagedFileAndItsLogAreMovedAsideTogether) {
    Log::SetEcho(false);
    PrefStoreTempDir dir;
    auto file = dir / "prefs.db";
    std::ofstream(file, std::ios::binary) << std::string(5000, 'x');
    const std::string log(3000, 'w');
    std::ofstream(dir / "prefs.db-wal", std::ios::binary) << log;
    auto store = PrefStore::Open(file);
    ASSERT_TRUE(store->persistent());
    // SQLite finds a log by adding "-wal" to the database name, so the moved log must be named
    // after the moved file. Left in place, it would lie beside the new database, to which it does
    // not belong.
    std::ifstream aside(dir / "prefs.db.damaged-wal", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), log);
    EXPECT_TRUE(store->SetInt("after", 1));
    store.reset();
    EXPECT_EQ(PrefStore::Open(file)->GetInt("after"), 1);
}

namespace {

// Another connection that holds the file for itself until it is closed.
class ExclusiveHolder {
public:
    explicit ExclusiveHolder(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &db_);
        // The UPDATE matches no row, so the connection takes its locks as a writer without
        // altering an entry.
        sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET kind = kind WHERE 0;",
                     nullptr, nullptr, nullptr);
    }
    ~ExclusiveHolder() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    // A copy would hold the same handle and close it a second time.
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace

TEST(PrefStoreReadOnly, FileHeldElsewhereIsReadAndEveryChangeIsRefused) {
    Log::SetEcho(false);
    PrefStoreTempDir dir;
    auto file = dir / "prefs.db";
    {
        auto store = PrefStore::Open(file);
        ASSERT_TRUE(store->SetInt("coins", 7));
        ASSERT_TRUE(store->SetString("name", "chef"));
    }
    {
        // Declared before the store, so the file stays held until after the store is gone.
        ExclusiveHolder holder(file);
        LogCapture log;
        auto store = PrefStore::Open(file);
        EXPECT_TRUE(store->readOnly());
        EXPECT_EQ(log.Count(LogLevel::Error, "can only be read"), 1);
        EXPECT_EQ(store->GetInt("coins"), 7);
        EXPECT_EQ(store->GetString("name"), "chef");
        EXPECT_FALSE(store->SetInt("coins", 8));
        EXPECT_FALSE(store->Apply({PrefChange::Set("a", 1), PrefChange::Delete("name")}));
        EXPECT_FALSE(store->DeleteKey("coins"));
        EXPECT_FALSE(store->DeleteAll());
        // Four calls were refused: SetInt, Apply, DeleteKey and DeleteAll. Each logs its own
        // error, while the player gets a single notice.
        EXPECT_EQ(log.Count(LogLevel::Error, "was not kept"), 4);
        EXPECT_EQ(store->TakeTroubles(), std::vector{PrefStore::Trouble::NotKept});
        EXPECT_EQ(store->GetInt("coins"), 7);
        EXPECT_FALSE(store->HasKey("a"));
    }
    // The holder has closed by now, so the file opens for writing again. The old values show that
    // none of the refused changes reached it.
    auto reopened = PrefStore::Open(file);
    EXPECT_FALSE(reopened->readOnly());
    EXPECT_EQ(reopened->GetInt("coins"), 7);
    EXPECT_EQ(reopened->GetString("name"), "chef");
}

// --- batches ---

namespace {

// A back-end over a map that counts its transactions and refuses them once told to.
class CountingBackend final : public PrefStoreBackend {
public:
    bool Apply(std::span<const PrefChange> changes, std::string& error) override {
        // Refuses before touching the map, so a refused call leaves kept exactly as it was.
        if (refuse) {
            error = "disk full";
            return false;
        }
        ++transactions;
        for (const auto& c : changes) {
            // A change without a value is a deletion; erasing a key that is absent does nothing.
            if (c.value)
                kept.insert_or_assign(c.key, *c.value);
            else
                kept.erase(c.key);
        }
        return true;
    }
    bool Clear(std::string&) override {
        ++transactions;
        kept.clear();
        return true;
    }
    PrefMap kept;
    int transactions = 0;
    bool refuse = false;
};

// Installs a store over a counting back-end as the current one, since PrefBatch takes no store as
// an argument, and puts an in-memory store in its place at the end.
struct BatchStore {
    BatchStore() {
        Log::SetEcho(false);
        auto b = std::make_unique<CountingBackend>();
        // The raw pointer is taken before the store gets ownership. It may be used only as long as
        // that store is the current one.
        backend = b.get();
        backend->kept = {{"k", PrefValue(1)}, {"gone", PrefValue(std::string("x"))}};
        PrefStore::SetCurrent(std::make_unique<PrefStore>(std::move(b), backend->kept));
    }
    ~BatchStore() { PrefStore::SetCurrent(PrefStore::InMemory()); }
    static PrefStore& store() { return PrefStore::Current(); }
    CountingBackend* backend;
};

}  // namespace

TEST(PrefBatch, WritesAreReadAtOnceAndStoredInOneTransactionByTheOutermostBatch) {
    BatchStore s;
    {
        PrefBatch outer;
        EXPECT_TRUE(s.store().SetInt("k", 2));
        EXPECT_TRUE(s.store().SetInt("k", 3));
        {
            PrefBatch inner;  // joins the outer batch
            EXPECT_TRUE(s.store().Apply({PrefChange::Set("a", 0.5f), PrefChange::Delete("gone")}));
        }
        EXPECT_EQ(s.store().GetInt("k"), 3);
        EXPECT_FALSE(s.store().HasKey("gone"));
        // The end of the inner batch stores nothing by itself; its changes wait for the outer one.
        EXPECT_EQ(s.backend->transactions, 0);
        EXPECT_TRUE(s.store().inBatch());
    }
    EXPECT_FALSE(s.store().inBatch());
    // Three calls, two of them on the same key, reach the back-end as one transaction that carries
    // the last value, 3.
    EXPECT_EQ(s.backend->transactions, 1);
    EXPECT_EQ(s.backend->kept, (PrefMap{{"k", PrefValue(3)}, {"a", PrefValue(0.5f)}}));

    // Without a batch every write is its own transaction again.
    s.store().SetInt("k", 4);
    EXPECT_EQ(s.backend->transactions, 2);
    // A batch with nothing in it touches nothing.
    { PrefBatch empty; }
    EXPECT_EQ(s.backend->transactions, 2);
}

TEST(PrefBatch, ARefusedCancelledOrAbandonedBatchLeavesTheStoreAsBefore) {
    const PrefMap before{{"k", PrefValue(1)}, {"gone", PrefValue(std::string("x"))}};
    struct Case {
        const char* name;
        std::function<void(CountingBackend&)> run;
        // Whether the run must log exactly one error. A deliberate Cancel is no fault and logs
        // none.
        bool logged;
    };
    const Case cases[] = {
        {"refused commit",
         [](CountingBackend& b) {
             PrefBatch batch;
             PrefStore::Current().SetInt("k", 2);
             PrefStore::Current().DeleteAll();
             PrefStore::Current().SetInt("new", 5);
             // Turned on only now, so the earlier writes are accepted into the batch and the
             // refusal comes at the commit. The DeleteAll among them has to be undone as well.
             b.refuse = true;
             EXPECT_FALSE(batch.Commit());
             // A second Commit gives the same answer without trying again; a repeated attempt
             // would log a second error.
             EXPECT_FALSE(batch.Commit());
         },
         true},
        {"cancelled inner batch",
         [](CountingBackend&) {
             PrefBatch outer;
             PrefStore::Current().SetInt("k", 2);
             {
                 PrefBatch inner;
                 PrefStore::Current().SetInt("new", 5);
                 // Cancelling the inner batch dooms the whole of it: the earlier "k", the later
                 // "later" and the outer Commit all fail with it.
                 inner.Cancel();
             }
             PrefStore::Current().SetInt("later", 6);
             EXPECT_FALSE(outer.Commit());
         },
         false},
        {"exception",
         [](CountingBackend&) {
             try {
                 PrefBatch batch;
                 PrefStore::Current().SetInt("k", 2);
                 PrefStore::Current().DeleteKey("gone");
                 // A batch that simply goes out of scope is stored, as the test above shows, so
                 // its destructor has to tell an exception passing through from a normal end.
                 throw std::runtime_error("mid-action");
             } catch (const std::runtime_error&) {
             }
         },
         true},
    };
    for (const Case& c : cases) {
        BatchStore s;
        LogCapture log;
        c.run(*s.backend);
        EXPECT_FALSE(s.store().inBatch()) << c.name;
        EXPECT_EQ(s.backend->kept, before) << c.name;
        // The store's own view must go back too, not just what the back-end kept, or reads would
        // show values that were never stored.
        EXPECT_EQ(s.store().GetInt("k"), 1) << c.name;
        EXPECT_EQ(s.store().GetString("gone"), "x") << c.name;
        EXPECT_FALSE(s.store().HasKey("new")) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error, ""), c.logged ? 1 : 0) << c.name;
        // The next write is stored as usual.
        s.backend->refuse = false;
        // Proves that the store has left the batch; if it were still collecting, the key would not
        // arrive in the back-end.
        EXPECT_TRUE(s.store().SetInt("after", 1)) << c.name;
        EXPECT_EQ(s.backend->kept.count("after"), 1u) << c.name;
    }
}

TEST(PrefBatch, OneBatchIsOneSqliteTransaction) {
    PrefStoreTempDir dir;
    Log::SetEcho(false);
    PrefStore::SetCurrent(PrefStore::Open(dir / "prefs.db"));
    {
        PrefBatch batch;
        for (int i = 0; i < 50; ++i) PrefStore::Current().SetInt("n" + std::to_string(i), i);
        PrefStore::Current().DeleteKey("n7");
        // Another reader sees nothing of the batch before it ends.
        EXPECT_EQ(RawQuery(dir / "prefs.db", "SELECT COUNT(*) FROM prefs"), "0\n");
    }
    // 50 keys were set and n7 was deleted again, which leaves 49.
    EXPECT_EQ(RawQuery(dir / "prefs.db", "SELECT COUNT(*) FROM prefs"), "49\n");
    // Replacing the current store lets go of the file, so the check below opens it afresh and the
    // folder can be removed afterwards.
    PrefStore::SetCurrent(PrefStore::InMemory());
    EXPECT_EQ(PrefStore::Open(dir / "prefs.db")->GetInt("n49"), 49);
}
