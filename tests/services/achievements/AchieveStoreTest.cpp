/*
 * Checks how AchieveStore turns its counters into one text record and back. Records are planted
 * through EncryptedPlayerPrefs, or through the raw preference store to imitate tampering, then
 * read with Load and compared through Has, Get and Serialize. The record is a run of "|hash:value"
 * entries, and Set and Incr save it at once, which matters for the order of steps when a test
 * plants a record of its own.
 */
#include "AchieveFixture.h"
#include "core/text/Culture.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"

using Tavix::Achievement::AchieveStore;

namespace {

using StoreTest = AchieveFixture;

// The two hashes are those of "visit_daily" and "gatcha". Setting the first again, from 3 to 4,
// changes its value but not its place in the record.
TEST_F(StoreTest, EveryChangeIsSavedInTheRecordFormat) {
    EXPECT_EQ(AchieveStore::Serialize(), "");
    AchieveStore::Set(22319507, 3);
    EXPECT_EQ(AchieveStore::Incr(-1177098596, 5), 5);
    // Written at once, without an explicit flush, so a kill loses nothing already counted.
    EXPECT_EQ(Tavix::EncryptedPlayerPrefs::GetString("_ACHIEVE_STORE", "?"), "|22319507:3|-1177098596:5");
    AchieveStore::Set(22319507, 4);
    EXPECT_EQ(Tavix::EncryptedPlayerPrefs::GetString("_ACHIEVE_STORE", "?"), "|22319507:4|-1177098596:5");
    // Numbers follow the current culture's negative sign.
    Tavix::Culture::Scope culture({",", ".", "~"});
    EXPECT_EQ(AchieveStore::Serialize(), "|22319507:4|~1177098596:5");
}

// 2147483647 + 1 gives -2147483648, so a counter at the upper bound turns negative instead of
// stopping there.
TEST_F(StoreTest, IncrWrapsAtTheIntegerBounds) {
    AchieveStore::Set(9, INT32_MAX);
    EXPECT_EQ(AchieveStore::Incr(9, 1), INT32_MIN);
}

TEST_F(StoreTest, RecordsLoadAsTheirCounters) {
    struct {
        const char* record;
        std::vector<std::pair<int32_t, int32_t>> counters;
    } cases[] = {
        {"", {}},
        {"|5:1||7:2", {{5, 1}, {7, 2}}},
        {"5:1|", {{5, 1}}},
        {"|5:1|7:2|5:9", {{5, 9}, {7, 2}}},  // a repeated hash keeps the later value
        {"|5:1:extra", {{5, 1}}},
        {"|-1177098596:-3", {{-1177098596, -3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Tavix::EncryptedPlayerPrefs::SetString("_ACHIEVE_STORE", c.record);
        AchieveStore::Load();
        // Builds the normal form of the record: "5:1|" must come back as "|5:1", and
        // "|5:1|7:2|5:9" as "|5:9|7:2", with the repeated hash in its first place.
        std::string expected;
        for (const auto& [h, v] : c.counters) {
            EXPECT_TRUE(AchieveStore::Has(h));
            EXPECT_EQ(AchieveStore::Get(h), v);
            expected += "|" + std::to_string(h) + ":" + std::to_string(v);
        }
        EXPECT_EQ(AchieveStore::Serialize(), expected);
    }
}

TEST_F(StoreTest, DamagedOrEditedRecordsReadAsEmptyWithAnError) {
    Engine::LogCapture log;
    // In turn: no value, a hash that is no number, an empty value, a hash beyond 32 bits, and an
    // empty hash. The fourth also shows that a good entry before the bad one is dropped with it.
    for (const char* bad : {"|5", "|x:1", "|5:", "|5:1|99999999999:2", "|:3"}) {
        SCOPED_TRACE(bad);
        Tavix::EncryptedPlayerPrefs::SetString("_ACHIEVE_STORE", bad);
        AchieveStore::Set(1, 1);  // in memory before the load, must be gone after it
        // Set has just saved "|1:1" over the bad record, so it has to be planted again for Load to
        // meet it.
        Tavix::EncryptedPlayerPrefs::SetString("_ACHIEVE_STORE", bad);
        log.Clear();
        AchieveStore::Load();
        EXPECT_EQ(AchieveStore::Serialize(), "");
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[TAVIX::AchieveStore] Load::"), 1);
    }
    // Edited outside the program: the check value no longer matches.
    Tavix::EncryptedPlayerPrefs::SetString("_ACHIEVE_STORE", "|5:1");
    Engine::PrefStore::Current().SetString("_ACHIEVE_STORE", "|5:1000");
    log.Clear();
    AchieveStore::Load();
    EXPECT_FALSE(AchieveStore::Has(5));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "failed their check"), 1);
    // Never saved: empty, and nothing to complain about.
    Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    log.Clear();
    AchieveStore::Load();
    EXPECT_EQ(AchieveStore::Serialize(), "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

}  // namespace
