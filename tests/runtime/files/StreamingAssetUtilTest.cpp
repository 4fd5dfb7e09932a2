/*
 * Checks the helper that reads shipped files through a copy in the data folder and that writes and
 * removes files there. A read looks for the copy, otherwise fetches the file, stores it and
 * returns its content. The fake fetcher answers from `files` and counts in `fetches`, which shows
 * whether a read was served from the copy. Failed writes end up in the hook's kept list, while
 * refused paths appear only as logged errors.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/ShippedAssets.h"
#include "engine/storage/files_temp_dir.h"
#include "runtime/files/AnalyticControlHook.h"
#include "runtime/files/StreamingAssetUtil.h"

namespace fs = std::filesystem;
using Tavix::AnalyticControlHook;
using Tavix::StreamingAssetUtil;
using Location = StreamingAssetUtil::LocationType;

namespace {

// A data folder and a shipped folder in temp space, with a fetch that counts its calls and
// answers from a table (a missing entry is a failed fetch).
class FilesStreamingAssetUtil : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::SetPath(data.path());
        Engine::ShippedAssets::SetPath(shipped.path());
        Engine::ShippedAssets::SetFetcher([this](const std::string& path) {
            // Counted before the lookup, so failed fetches are included and a repeated attempt can
            // be seen.
            ++fetches[path];
            Engine::FetchResult r;
            auto it = files.find(path);
            if (it == files.end()) {
                r.error = "404 " + path;
                return r;
            }
            r.ok = true;
            r.bytes.assign(it->second.begin(), it->second.end());
            return r;
        });
        // With no handler installed, reports collect in the kept list; it is static, so it is
        // emptied before and after each test.
        AnalyticControlHook::Install(nullptr);
        AnalyticControlHook::ClearKept();
    }
    void TearDown() override {
        // The fetcher holds this fixture's address and must be gone before the fixture is.
        Engine::ShippedAssets::SetFetcher(nullptr);
        Engine::ShippedAssets::SetPath({});
        Engine::DataFolder::SetPath({});
        AnalyticControlHook::ClearKept();
    }

    FilesTempDir data;
    FilesTempDir shipped;
    std::map<std::string, std::string> files;
    std::map<std::string, int> fetches;
};

TEST_F(FilesStreamingAssetUtil, FirstReadCopiesLaterReadsTakeTheCopy) {
    files["Localization.csv"] = "@HELLO,Hello\n";
    EXPECT_EQ(StreamingAssetUtil::GetLocations("Localization.csv"), Location::None);
    EXPECT_FALSE(StreamingAssetUtil::IsExists("Localization.csv"));

    auto first = StreamingAssetUtil::ReadBytes("Localization.csv");
    ASSERT_TRUE(first);
    EXPECT_EQ(std::string(first->begin(), first->end()), "@HELLO,Hello\n");
    EXPECT_EQ(FilesRead(data / "Localization.csv"), "@HELLO,Hello\n");
    EXPECT_EQ(StreamingAssetUtil::GetLocations("Localization.csv"), Location::PersistentData);
    EXPECT_TRUE(StreamingAssetUtil::IsExists("Localization.csv"));

    // The shipped content now differs from the copy, so the next read reveals which of the two it
    // used.
    files["Localization.csv"] = "@HELLO,changed\n";
    EXPECT_EQ(StreamingAssetUtil::ReadText("Localization.csv"), "@HELLO,Hello\n");
    EXPECT_EQ(fetches["Localization.csv"], 1);

    // clean drops the copy and fetches afresh.
    EXPECT_EQ(StreamingAssetUtil::ReadText("Localization.csv", true), "@HELLO,changed\n");
    EXPECT_EQ(fetches["Localization.csv"], 2);
    EXPECT_EQ(FilesRead(data / "Localization.csv"), "@HELLO,changed\n");
}

TEST_F(FilesStreamingAssetUtil, FailedFetchLeavesNoCopyAndTheNextReadFetchesAgain) {
    Engine::LogCapture log;
    EXPECT_FALSE(StreamingAssetUtil::ReadText("lang/missing.csv"));
    // A failed fetch must not leave an empty file behind, because later reads would take it for a
    // valid copy and never fetch again.
    EXPECT_FALSE(fs::exists(data / "lang/missing.csv"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "404 lang/missing.csv"), 1);
    EXPECT_FALSE(StreamingAssetUtil::IsExists("lang/missing.csv"));

    EXPECT_FALSE(StreamingAssetUtil::ReadBytes("lang/missing.csv"));
    EXPECT_EQ(fetches["lang/missing.csv"], 2);

    // Once the file can be fetched it is copied, into a folder made for it.
    files["lang/missing.csv"] = "late";
    // The `lang` folder did not exist; unlike a plain write, storing a fetched copy makes the
    // missing folder.
    EXPECT_EQ(StreamingAssetUtil::ReadText("lang/missing.csv"), "late");
    EXPECT_EQ(FilesRead(data / "lang/missing.csv"), "late");
    EXPECT_TRUE(AnalyticControlHook::kept().empty());
}

TEST_F(FilesStreamingAssetUtil, AnEmptyShippedFileIsContentNotFailure) {
    files["empty.txt"] = "";
    // The result is optional, and comparing it with "" holds only if it has a value, so a failed
    // read would not pass here.
    EXPECT_EQ(StreamingAssetUtil::ReadText("empty.txt"), "");
    EXPECT_EQ(StreamingAssetUtil::ReadText("empty.txt"), "");
    // An empty copy still counts as a copy, so the second read does not fetch.
    EXPECT_EQ(fetches["empty.txt"], 1);
}

TEST_F(FilesStreamingAssetUtil, ReadTextDropsAByteOrderMark) {
    files["bom.csv"] = "\xEF\xBB\xBF@K,v";
    EXPECT_EQ(StreamingAssetUtil::ReadText("bom.csv"), "@K,v");
    auto bytes = StreamingAssetUtil::ReadBytes("bom.csv");
    ASSERT_TRUE(bytes);
    // Three bytes of mark plus the four characters of "@K,v" make 7; only the text read strips the
    // mark.
    EXPECT_EQ(bytes->size(), 7u);  // bytes keep the mark
}

TEST_F(FilesStreamingAssetUtil, TheDefaultFetchReadsTheShippedFolder) {
    // Removing the fake fetcher brings back the default one, which reads from the shipped folder.
    Engine::ShippedAssets::SetFetcher(nullptr);
    FilesWrite(shipped / "streaming.txt", "shipped");
    EXPECT_EQ(StreamingAssetUtil::ReadText("streaming.txt"), "shipped");
    EXPECT_EQ(FilesRead(data / "streaming.txt"), "shipped");
    EXPECT_FALSE(StreamingAssetUtil::ReadText("not-shipped.txt"));
    EXPECT_FALSE(fs::exists(data / "not-shipped.txt"));
}

TEST_F(FilesStreamingAssetUtil, WritesReturnTheFullPathAndReportFailures) {
    EXPECT_EQ(StreamingAssetUtil::WriteText("shot.png", "png"), (data / "shot.png").string());
    EXPECT_EQ(FilesRead(data / "shot.png"), "png");
    const std::vector<std::uint8_t> bytes = {0, 1, 2};
    EXPECT_EQ(StreamingAssetUtil::WriteBytes("shot.png", bytes), (data / "shot.png").string());
    // The length is given because the first byte is zero, and a plain C string would end there.
    EXPECT_EQ(FilesRead(data / "shot.png"), std::string("\0\1\2", 3));
    EXPECT_TRUE(AnalyticControlHook::kept().empty());

    // A missing folder, and names longer than the file system takes (alone or under a folder).
    const std::string longName(300, 'n');
    for (const std::string& name : {std::string("no/such/dir/f.txt"), longName + ".txt", "cache/" + longName + "/f.txt"}) {
        // Each round starts with an empty list and a new log capture, so the expected counts of
        // one belong to this name alone.
        AnalyticControlHook::ClearKept();
        Engine::LogCapture log;
        // The full path comes back even though nothing was written; callers learn of the failure
        // from the report and the log, not from the result.
        EXPECT_EQ(StreamingAssetUtil::WriteText(name, "x"), (data / name).string()) << name;
        ASSERT_EQ(AnalyticControlHook::kept().size(), 1u) << name;
        const auto& report = AnalyticControlHook::kept().front();
        EXPECT_EQ(report.name, "Engine::FileError");
        EXPECT_NE(report.reason.find(name), std::string::npos) << report.reason;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, name), 1) << name;
    }
}

TEST_F(FilesStreamingAssetUtil, ALongNameBehindALinkOutOfTheFolderIsStillRefused) {
    FilesTempDir outside;
    fs::create_directory_symlink(outside.path(), data / "out");
    Engine::LogCapture log;
    // The link lies inside the folder but leads out of it. The refusal must win over the name
    // being too long: an empty result and no report, where a failed write would give a path and a
    // report.
    EXPECT_EQ(StreamingAssetUtil::WriteText("out/" + std::string(300, 'n'), "x"), "");
    EXPECT_TRUE(AnalyticControlHook::kept().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "refused"), 1);
}

TEST_F(FilesStreamingAssetUtil, PathsOutsideTheDataFolderAreRefused) {
    FilesTempDir outside;
    FilesWrite(outside / "keep.txt", "precious");
    const std::string outsideFile = (outside / "keep.txt").string();
    const std::string climbing = "../" + outside.path().filename().string() + "/keep.txt";
    // The fetcher could deliver this path, so the failed read below comes from the refusal and not
    // from a missing entry.
    files[climbing] = "fetched";

    Engine::LogCapture log;
    StreamingAssetUtil::RemoveFile(outsideFile);
    StreamingAssetUtil::RemoveFile(climbing);
    StreamingAssetUtil::RemoveFiles(outside.path().string());
    EXPECT_EQ(FilesRead(outside / "keep.txt"), "precious");

    EXPECT_EQ(StreamingAssetUtil::WriteText(outsideFile, "overwritten"), "");
    EXPECT_EQ(StreamingAssetUtil::WriteText(climbing, "overwritten"), "");
    EXPECT_EQ(FilesRead(outside / "keep.txt"), "precious");

    EXPECT_FALSE(StreamingAssetUtil::ReadText(climbing));
    // Indexing the map adds a zero entry if there is none, so this reads 0 when the fetcher was
    // never asked.
    EXPECT_EQ(fetches[climbing], 0);
    EXPECT_EQ(StreamingAssetUtil::GetLocations(outsideFile), Location::None);
    // Seven calls were refused: three removals, two writes, one read and one location query. The
    // check is a lower bound, so a call may log more than once.
    EXPECT_GE(log.Count(Engine::LogLevel::Error, "refused"), 7);

    // A path already inside the data folder stands for itself.
    FilesWrite(data / "cache/abc", "old");
    StreamingAssetUtil::RemoveFile((data / "cache/abc").string());
    EXPECT_FALSE(fs::exists(data / "cache/abc"));
}

TEST_F(FilesStreamingAssetUtil, RemoveFilesTakesOnlyFilesDirectlyInside) {
    FilesWrite(data / "promo/a.json", "a");
    FilesWrite(data / "promo/b.mp4", "b");
    FilesWrite(data / "promo/keep/c.txt", "c");
    StreamingAssetUtil::RemoveFiles("promo");
    EXPECT_FALSE(fs::exists(data / "promo/a.json"));
    EXPECT_FALSE(fs::exists(data / "promo/b.mp4"));
    // The subfolder and its content stay, because removal does not descend into folders.
    EXPECT_EQ(FilesRead(data / "promo/keep/c.txt"), "c");

    Engine::LogCapture log;
    EXPECT_NO_THROW(StreamingAssetUtil::RemoveFiles("never-made"));
    EXPECT_NO_THROW(StreamingAssetUtil::RemoveFile("never-made/x"));
    // Removing something that is not there is a normal outcome, neither thrown nor logged as an
    // error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(FilesStreamingAssetUtil, CreateDirectoryMakesMissingFolders) {
    StreamingAssetUtil::CreateDirectory("a/b");
    EXPECT_TRUE(fs::is_directory(data / "a/b"));
    // Repeating the call on an existing folder must be harmless, so callers need not check first.
    StreamingAssetUtil::CreateDirectory("a/b");
    EXPECT_TRUE(fs::is_directory(data / "a/b"));
    // A folder is not a file copy.
    EXPECT_EQ(StreamingAssetUtil::GetLocations("a/b"), Location::None);
}

}  // namespace
