#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>

#include "core/text/Culture.h"
#include "engine/storage/prefstore_temp_dir.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "SavedFixture.h"

using Prefs = Tavix::EncryptedPlayerPrefs;

namespace {

constexpr uint32_t kKeys = 20;

std::string KeyOf(uint32_t seq) { return "k" + std::to_string(seq % kKeys); }

// The child: writes seq, seq+1, ... round-robin over the keys, each value with its check value,
// and reports progress now and then. It never stops by itself; the parent kills it.
[[noreturn]] void WriteForever(const std::filesystem::path& file, uint32_t seq, int reportFd) {
    Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(file));
    fcntl(reportFd, F_SETFL, O_NONBLOCK);  // a full pipe must not park the writer outside SQLite
    for (;; ++seq) {
        Prefs::SetInt(KeyOf(seq), static_cast<int32_t>(seq));
        if (seq % 8 == 0) {
            ssize_t ignored = write(reportFd, &seq, sizeof seq);
            (void)ignored;
        }
        if (seq > 50'000'000) _exit(3);
    }
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open(file.string().c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* o, int, char** v, char**) {
                *static_cast<std::string*>(o) += v[0] ? v[0] : "";
                return 0;
            },
            &out, nullptr);
    }
    sqlite3_close(db);
    return out;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SavedReliability : public SavedTest {};

}  // namespace

TEST_F(SavedReliability, KilledWriterLeavesEveryKeyOldOrNewWithMatchingCheck) {
    PrefStoreTempDir dir;
    auto file = dir / "prefs.db";
    std::mt19937 rng(20240607);
    uint32_t next = 0;  // first sequence number of the coming round

    for (int round = 0; round < 6; ++round) {
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());  // no open connection across fork
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteForever(file, next, fds[1]);
        }
        close(fds[1]);

        // Let the child get a random distance into the round, then kill it wherever it is.
        uint32_t target = next + 50 + rng() % 400;
        uint32_t reported = 0;
        bool any = false;
        while (!any || reported < target) {
            uint32_t seq = 0;
            ssize_t n = read(fds[0], &seq, sizeof seq);
            if (n != static_cast<ssize_t>(sizeof seq)) break;
            reported = seq;
            any = true;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        ASSERT_TRUE(any && reported >= target) << "round " << round;

        ASSERT_EQ(IntegrityCheck(file), "ok") << "round " << round;
        Engine::LogCapture log;
        Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(file));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);

        // Commits land in order, so the file holds a prefix of the writes: every key carries the
        // last value written to it up to the newest one found, and nothing reported is lost.
        int64_t newest = -1;
        for (uint32_t k = 0; k < kKeys; ++k) newest = std::max<int64_t>(newest, raw().GetInt("k" + std::to_string(k), -1));
        ASSERT_GE(newest, static_cast<int64_t>(reported)) << "round " << round;
        for (uint32_t k = 0; k < kKeys; ++k) {
            std::string key = "k" + std::to_string(k);
            int64_t expected = newest - ((newest - k) % kKeys + kKeys) % kKeys;
            ASSERT_TRUE(raw().HasKey(key)) << key;
            int32_t stored = raw().GetInt(key, -1);
            EXPECT_EQ(stored, expected) << key << " round " << round;
            EXPECT_EQ(raw().GetString(key + "_dbl_tx"), ExpectedCheck(key, "int", Tavix::Culture::FormatInt(stored)))
                << key << " round " << round;
            EXPECT_EQ(Prefs::GetInt(key, -1), stored) << key;
        }
        next = static_cast<uint32_t>(newest) + 1;
    }

    // Then the file is damaged in two ways; each gives the logged error and an empty, working store.
    for (int damage = 0; damage < 2; ++damage) {
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        if (damage == 0) {
            auto size = std::filesystem::file_size(file);
            std::filesystem::resize_file(file, size / 3);
        } else {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            for (int i = 0; i < 12288; ++i) out.put(static_cast<char>(rng()));
        }
        std::filesystem::remove(dir / "prefs.db.damaged");
        std::filesystem::remove(dir / "prefs.db.damaged-wal");
        std::string damagedBytes = ReadAll(file);
        Engine::LogCapture log;
        Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(file));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is damaged"), 1) << damage;
        // The damaged file is kept aside untouched, for whoever wants to look at it.
        ASSERT_TRUE(std::filesystem::exists(dir / "prefs.db.damaged")) << damage;
        EXPECT_EQ(ReadAll(dir / "prefs.db.damaged"), damagedBytes) << damage;
        EXPECT_TRUE(raw().persistent());
        EXPECT_EQ(Prefs::GetInt("k0", -1), -1);
        Prefs::SetInt("fresh", 11);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(file));
        EXPECT_EQ(Prefs::GetInt("fresh", -1), 11) << damage;
    }
}
