/*
 * Checks the analytics SDK by reading back the JSON lines it writes, and then the log writer
 * beneath it on files of its own. The SDK is reached through static calls, so its state outlives a
 * test and the fixture resets it on both sides. Lines wait in a queue until they are written, so a
 * test flushes, or lets the writer be destroyed, before it reads the file. The writer tests cover
 * what goes wrong on disk: torn lines, files past the limit, failed writes and a full queue.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "engine/sdk/analytics/AnalyticsLogWriter.h"
#include "engine/sdk/analytics/AnalyticsSdk.h"
#include "engine/storage/DataFolder.h"

using Engine::AnalyticsSdk;
using Engine::EventParams;
using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

// A last piece with no newline still counts as a line, so a torn tail shows up in the result. A
// file that cannot be opened gives an empty list.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The parser throws on a malformed line, so a half-written record fails the test instead of being
// skipped. The ordered JSON type keeps keys as they stand in the file, which the check on
// parameter order needs.
std::vector<json> ReadJson(const fs::path& file) {
    std::vector<json> out;
    for (const auto& line : ReadLines(file)) out.push_back(json::parse(line));
    return out;
}

class AnalyticsSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Named by the test alone: a death test's child runs the set-up again and must write
        // where the parent reads.
        folder = fs::temp_directory_path() /
                 (std::string("tavix-analytics-sdk-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        Engine::DataFolder::SetPath(folder);
        // Ends whatever an earlier test left running before its storage and clock are replaced.
        AnalyticsSdk::Shutdown();
        // Default storage again, since the rotation test sets a limit of 600 bytes that would
        // otherwise carry over.
        AnalyticsSdk::SetStorage({});
        // With a fixed clock the "ts" of every line can be compared exactly.
        AnalyticsSdk::SetClock([] { return int64_t{1700000000000}; });
    }
    void TearDown() override {
        // The SDK is shut down while its folder still exists; only then are the path reset and the
        // files removed.
        AnalyticsSdk::Shutdown();
        AnalyticsSdk::SetClock(nullptr);
        AnalyticsSdk::SetBatchListener(nullptr);
        Engine::DataFolder::SetPath({});
        fs::remove_all(folder);
    }
    // Building writes one set-up line of its own, so the line counts in the tests are one higher
    // than the number of calls they log.
    static void BuildDefault() { AnalyticsSdk::Builder().WithLogEnabled(true).WithLogLevel(5).Build("KEY0123456789ABCDEFG"); }
    std::vector<json> Lines() {
        EXPECT_TRUE(AnalyticsSdk::Flush());
        return ReadJson(AnalyticsSdk::logFile());
    }
    fs::path folder;
};

TEST_F(AnalyticsSdkTest, ScriptedCallsBecomeOrderedJsonLines) {
    AnalyticsSdk::LogEvent("EARLY", {});  // before set-up: held, then written
    BuildDefault();
    AnalyticsSdk::LogEvent("LOGIN", {{"user_id", "u1"}, {"platform", "gp"}});
    AnalyticsSdk::ReportError("ERROR_CLIENT", "E1", "Load", {{"cid", "E1"}, {"where", "Load"}});
    AnalyticsSdk::SetUserId("u1");
    AnalyticsSdk::LogEvent("STAGE_START", {{"stage", "3"}});
    // An event without a name is refused and writes nothing, which leaves six lines from the calls
    // above and the set-up.
    EXPECT_FALSE(AnalyticsSdk::LogEvent("", {}));

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["name"], "EARLY");
    EXPECT_EQ(lines[1]["kind"], "setup");
    EXPECT_EQ(lines[1]["logLevel"], 5);
    EXPECT_EQ(lines[2]["kind"], "event");
    EXPECT_EQ(lines[2]["name"], "LOGIN");
    // Parameters keep the caller's order.
    EXPECT_EQ(lines[2]["params"].dump(), R"({"user_id":"u1","platform":"gp"})");
    // The "user_id" parameter of the login is plain event data. The "uid" field appears only from
    // the SetUserId line onwards.
    EXPECT_FALSE(lines[2].contains("uid"));
    EXPECT_EQ(lines[3]["kind"], "error");
    EXPECT_EQ(lines[3]["id"], "ERROR_CLIENT");
    EXPECT_EQ(lines[3]["message"], "E1");
    EXPECT_EQ(lines[3]["class"], "Load");
    EXPECT_EQ(lines[4]["kind"], "user");
    EXPECT_EQ(lines[4]["uid"], "u1");
    EXPECT_EQ(lines[5]["uid"], "u1");
    EXPECT_EQ(lines[5]["params"]["stage"], "3");
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["seq"], i + 1);
        EXPECT_EQ(lines[i]["ts"], 1700000000000);
    }
    // The app key identifies the app but is not written out.
    std::ifstream in(AnalyticsSdk::logFile());
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all.find("KEY0123456789ABCDEFG"), std::string::npos);
}

TEST_F(AnalyticsSdkTest, AwkwardTextsStayOneValidLineEach) {
    BuildDefault();
    // The explicit length of 6 keeps the zero byte and the "in" after it; built from the bare
    // literal, the string would end at "nul".
    const std::string texts[] = {"quote \" back \\ slash", "two\nlines\r\tend", std::string("nul\0in", 6),
                                 "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2", "bad \xFF byte \xC3", "\xED\xA0\x80"};
    for (const auto& t : texts) AnalyticsSdk::LogEvent("T", {{"v", t}});
    auto raw = (AnalyticsSdk::Flush(), ReadLines(AnalyticsSdk::logFile()));
    // Counted on the raw text: a line break inside a value must be written as an escape, or it
    // would split its record and raise the count above seven.
    ASSERT_EQ(raw.size(), 1u + std::size(texts));
    EXPECT_EQ(json::parse(raw[1])["params"]["v"], texts[0]);
    EXPECT_EQ(json::parse(raw[2])["params"]["v"], texts[1]);
    EXPECT_EQ(json::parse(raw[3])["params"]["v"], texts[2]);
    // Valid sequences of two, three and four bytes come back unchanged.
    EXPECT_EQ(json::parse(raw[4])["params"]["v"], texts[3]);
    // Each byte that is not valid UTF-8 becomes one replacement character (EF BF BD): here the FF,
    // and the C3 that lacks its second byte.
    EXPECT_EQ(json::parse(raw[5])["params"]["v"], "bad \xEF\xBF\xBD byte \xEF\xBF\xBD");
    // These three bytes have the shape of a UTF-8 sequence but encode a surrogate, which UTF-8
    // forbids, so all three are replaced one by one.
    EXPECT_EQ(json::parse(raw[6])["params"]["v"], "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(AnalyticsSdkTest, LocationFollowsTheSwitch) {
    BuildDefault();
    AnalyticsSdk::SetLocationReporting(true, "DE");
    AnalyticsSdk::LogEvent("A", {});
    // The country is still passed, so its absence from the next event is due to the switch alone.
    AnalyticsSdk::SetLocationReporting(false, "DE");
    AnalyticsSdk::LogEvent("B", {});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["country"], "DE");
    EXPECT_FALSE(lines[2].contains("country"));
}

TEST_F(AnalyticsSdkTest, RotationKeepsWholeLinesWithinTheLimit) {
    // At most 600 bytes a file and two rotated files beside the current one. An event line here
    // takes over 70 bytes, so the three files hold fewer than 30 of the 61 lines and the oldest
    // must go.
    AnalyticsSdk::SetStorage({"events.jsonl", 600, 2});
    BuildDefault();
    const int count = 60;
    for (int i = 0; i < count; ++i) AnalyticsSdk::LogEvent("E", {{"i", std::to_string(i)}});
    ASSERT_TRUE(AnalyticsSdk::Flush());

    fs::path current = AnalyticsSdk::logFile();
    EXPECT_EQ(current.filename(), "events.jsonl");
    EXPECT_EQ(AnalyticsSdk::rotatedFile(1).filename(), "events.1.jsonl");
    EXPECT_TRUE(fs::exists(AnalyticsSdk::rotatedFile(2)));
    EXPECT_FALSE(fs::exists(AnalyticsSdk::rotatedFile(3)));
    std::vector<int> seen;
    // A higher number is an older file, so this order reads the events from oldest to newest.
    for (const fs::path& f : {AnalyticsSdk::rotatedFile(2), AnalyticsSdk::rotatedFile(1), current}) {
        EXPECT_LE(fs::file_size(f), 600u);
        // Only event lines have an "i". The set-up line is older than all of them and has been
        // rotated away by now.
        for (const auto& line : ReadJson(f)) seen.push_back(std::stoi(line["params"]["i"].get<std::string>()));
    }
    // The files hold the newest events, oldest first, with none missing in between.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), count - 1);
    for (size_t k = 1; k < seen.size(); ++k) EXPECT_EQ(seen[k], seen[k - 1] + 1);
}

TEST_F(AnalyticsSdkTest, CallsFromManyThreadsAreAllRecordedOnce) {
    BuildDefault();
    std::atomic<int> batches{0};
    // Adds one for each batch that is not empty. The counter is atomic because the listener need
    // not run on the thread that reads it.
    AnalyticsSdk::SetBatchListener([&](const std::vector<std::string>& lines) { batches += !lines.empty(); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 250; ++i) AnalyticsSdk::LogEvent("T" + std::to_string(t), {{"i", std::to_string(i)}});
        });
    for (auto& th : threads) th.join();
    auto lines = Lines();
    // Four threads with 250 events each, and the set-up line.
    ASSERT_EQ(lines.size(), 1001u);
    std::set<int> seqs;
    for (const auto& l : lines) seqs.insert(l["seq"].get<int>());
    // As many different numbers as lines means that no two threads were given the same seq.
    EXPECT_EQ(seqs.size(), 1001u);
    // How the lines fall into batches depends on timing, so no exact number is expected.
    EXPECT_GT(batches.load(), 0);
}

TEST_F(AnalyticsSdkTest, CrashReportingWritesTheQueuedLinesAndACrashLine) {
    // This style starts the test program afresh for the child instead of going on from a bare
    // fork, which matters when threads are in play.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // An exception that leaves a thread's function ends the process through std::terminate, so
    // join never returns. Nothing flushes "BEFORE" by hand: finding it in the file shows that the
    // crash path writes the queue first and the crash line last.
    EXPECT_DEATH(
        {
            AnalyticsSdk::Builder().WithCrashReporting(true).Build("K");
            AnalyticsSdk::LogEvent("BEFORE", {});
            std::thread([] { throw std::runtime_error("boom"); }).join();
        },
        "");
    auto lines = ReadJson(AnalyticsSdk::logFile());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["crashReporting"], true);
    EXPECT_EQ(lines[1]["name"], "BEFORE");
    EXPECT_EQ(lines[2]["kind"], "crash");
    EXPECT_EQ(lines[2]["message"], "boom");
}

TEST(AnalyticsLogWriterTest, UnwritableFileCountsLostLinesAndWarnsOnce) {
    fs::path blocker = fs::temp_directory_path() / ("tavix-analytics-blocker-" + std::to_string(::getpid()));
    { std::ofstream(blocker) << "x"; }
    std::atomic<int> warnings{0};
    Engine::AnalyticsLogWriter::Settings settings;
    settings.file = blocker / "sub" / "a.jsonl";  // a folder under a plain file cannot exist
    settings.warn = [&](const std::string&) { ++warnings; };
    {
        Engine::AnalyticsLogWriter writer(settings);
        for (int i = 0; i < 5; ++i) {
            writer.Push("{}");
            // Flush succeeds even though the line is lost: it tells that the queue was dealt with,
            // not that the disk took the lines. Flushing after each push makes five separate
            // failures, yet only one warning.
            ASSERT_TRUE(writer.Flush(std::chrono::seconds(5)));
        }
        EXPECT_EQ(writer.dropped(), 5u);
    }
    // Read after the writer is gone, so a warning from its destructor would be counted too.
    EXPECT_EQ(warnings.load(), 1);
    fs::remove(blocker);
}

// A file of the temporary folder, gone before and after the test.
class WriterFile {
public:
    explicit WriterFile(const std::string& name)
        : path_(fs::temp_directory_path() / ("tavix-analytics-" + name + "-" + std::to_string(::getpid()) + ".jsonl")) {
        Clean();
    }
    ~WriterFile() { Clean(); }
    const fs::path& path() const { return path_; }
    // Replaces the whole content, byte for byte, as if an earlier run had left it.
    void Put(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    // Writes the lines with a writer of these settings and waits for them.
    uint64_t Write(const std::vector<std::string>& lines, uint64_t maxBytes = 1024 * 1024) const {
        // Each call makes a new writer, so it acts as a new run that finds the file as the last
        // one left it. The count returned covers this run only.
        Engine::AnalyticsLogWriter::Settings settings;
        settings.file = path_;
        settings.maxBytes = maxBytes;
        Engine::AnalyticsLogWriter writer(settings);
        for (const auto& line : lines) writer.Push(line);
        EXPECT_TRUE(writer.Flush(std::chrono::seconds(5)));
        return writer.dropped();
    }

private:
    void Clean() const {
        fs::remove(path_);
        // Removing a file that is not there is no error, so this also works when nothing was
        // rotated.
        for (int n = 1; n <= 3; ++n) fs::remove(Engine::AnalyticsLogWriter::RotatedFile(path_, n));
    }
    fs::path path_;
};

TEST(AnalyticsLogWriterTest, ALineLeftTornByAKilledRunIsEndedBeforeTheNextLine) {
    WriterFile file("torn");
    // The torn text gets a newline before "new". The other two must not get one, as it would be
    // read back as an extra empty line.
    const struct {
        std::string before;
        std::vector<std::string> lines;
    } cases[] = {{R"({"seq":1,"kind":"ev)", {R"({"seq":1,"kind":"ev)", "new"}},
                 {"old\n", {"old", "new"}},
                 {"", {"new"}}};
    for (const auto& c : cases) {
        file.Put(c.before);
        EXPECT_EQ(file.Write({"new"}), 0u);
        EXPECT_EQ(ReadLines(file.path()), c.lines) << c.before;
    }
}

TEST(AnalyticsLogWriterTest, AFileLeftPastTheLimitIsRotatedBeforeTheFirstLineOfTheRun) {
    WriterFile file("left");
    // 199 letters and a newline make 200 bytes, so 15 of them are three times the limit of 1000
    // used below.
    const std::string old = std::string(199, 'o') + "\n";
    std::string big;
    for (int i = 0; i < 15; ++i) big += old;  // 3000 bytes
    file.Put(big);
    EXPECT_EQ(file.Write({"first"}, 1000), 0u);
    EXPECT_EQ(ReadLines(file.path()), std::vector<std::string>{"first"});
    // The old file is moved whole: its size is unchanged although it is past the limit.
    EXPECT_EQ(fs::file_size(Engine::AnalyticsLogWriter::RotatedFile(file.path(), 1)), big.size());
}

TEST(AnalyticsLogWriterTest, LinesTheDiskDidNotTakeWholeAreCountedAsLost) {
    WriterFile file("full");
    std::vector<std::string> lines;
    // Three digits, 96 letters and the newline.
    for (int i = 0; i < 20; ++i) lines.push_back(std::to_string(100 + i) + std::string(96, 'x'));  // 100 bytes a line
    {
        // A file size limit stands in for a full disk: the 11th line is cut half way.
        struct Limit {
            rlimit before{};
            void (*handler)(int) = nullptr;
            Limit() {
                getrlimit(RLIMIT_FSIZE, &before);
                // By default this signal kills the process when a write passes the limit. Ignored,
                // it lets the write fail with an error the writer can count.
                handler = std::signal(SIGXFSZ, SIG_IGN);
                rlimit low = before;
                // Room for ten whole lines and 50 bytes of the next. Only the soft limit is
                // lowered, so the destructor may raise it again without special rights.
                low.rlim_cur = 1050;
                setrlimit(RLIMIT_FSIZE, &low);
            }
            ~Limit() {
                setrlimit(RLIMIT_FSIZE, &before);
                std::signal(SIGXFSZ, handler);
            }
        } limit;
        // The line cut in half counts as lost along with the nine after it.
        EXPECT_EQ(file.Write(lines), 10u);
    }
    ASSERT_EQ(fs::file_size(file.path()), 1050u);
    // The limit has been lifted with the end of the block. The new run closes the half line first,
    // so the file has ten whole lines, the half and "after".
    EXPECT_EQ(file.Write({"after"}), 0u);
    auto back = ReadLines(file.path());
    ASSERT_EQ(back.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(back.begin(), back.begin() + 10), std::vector<std::string>(lines.begin(), lines.begin() + 10));
    EXPECT_EQ(back[10], lines[10].substr(0, 50));
    EXPECT_EQ(back[11], "after");
}

TEST(AnalyticsLogWriterTest, FullQueueDropsOldestAndDestructorWritesTheRest) {
    fs::path file = fs::temp_directory_path() / ("tavix-analytics-q-" + std::to_string(::getpid()) + ".jsonl");
    fs::remove(file);
    Engine::AnalyticsLogWriter::Settings settings;
    settings.file = file;
    settings.maxQueued = 3;
    uint64_t dropped = 0;
    {
        Engine::AnalyticsLogWriter writer(settings);
        // How many of these are dropped depends on how fast the writer empties the queue, so the
        // test checks only that written and dropped lines add up.
        for (int i = 0; i < 200; ++i) writer.Push(std::to_string(i));
        ASSERT_TRUE(writer.Flush(std::chrono::seconds(5)));
        dropped = writer.dropped();
        // The queue is empty after the flush, so this push displaces nothing and the count taken
        // above stays right. No flush follows; the destructor has to write it.
        writer.Push("last");
    }
    auto lines = ReadLines(file);
    EXPECT_EQ(lines.size() + dropped, 201u);
    EXPECT_EQ(lines.back(), "last");
    // The newest of the burst survives because a full queue gives up its oldest line.
    EXPECT_EQ(lines[lines.size() - 2], "199");
    fs::remove(file);
}

}  // namespace
