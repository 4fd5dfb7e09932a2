/*
 * Checks how names become paths under a root folder, and how files there are read and written.
 * Paths::Confine and Paths::IsInside get plain path values, while DataFolder, ShippedAssets and
 * DataFolderFiles work on real temporary folders. The override paths and the asset fetcher are
 * shared by the whole process, so both fixtures clear them in TearDown; otherwise one test's
 * folder would still be in use in the next. Where a name is refused, the tests mostly look for
 * both an empty result and a logged error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderFiles.h"
#include "engine/storage/Paths.h"
#include "engine/storage/ShippedAssets.h"
#include "engine/storage/files_temp_dir.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

struct ConfineCase {
    const char* path;
    const char* expected;  // nullptr: refused
};

TEST(FilesPaths, ConfineKeepsEveryPathInsideTheFolder) {
    const fs::path folder = "/data/game";
    // Two refusals are easy to get wrong. "/data/game2/x" starts with the text of the folder but
    // not with its last component, and "a/../b" would end up inside as "b" but is refused for
    // containing ".." at all. The empty name gives the folder with a trailing slash, which
    // fs::path treats as different from "/data/game".
    const std::vector<ConfineCase> cases = {
        {"a.txt", "/data/game/a.txt"},
        {"sub/b.bin", "/data/game/sub/b.bin"},
        {"./c", "/data/game/c"},
        {"", "/data/game/"},
        {"/data/game/cache/x", "/data/game/cache/x"},
        {"/data/game", "/data/game"},
        {"/data/game2/x", nullptr},
        {"/etc/passwd", nullptr},
        {"../x", nullptr},
        {"a/../b", nullptr},
        {"a/../../x", nullptr},
        {"/data/game/../other/x", nullptr},
        {"..", nullptr},
    };
    for (const auto& c : cases) {
        // Made anew for each case so that the counts start at zero. The text ".." is also part of
        // earlier refused paths such as "../x", so a shared log would count their errors too.
        LogCapture log;
        auto got = Paths::Confine(folder, c.path);
        if (c.expected) {
            // An assertion that ends the test, because the next line reads the optional and must
            // not do so when it is empty.
            ASSERT_TRUE(got) << c.path;
            EXPECT_EQ(*got, fs::path(c.expected)) << c.path;
            EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.path;
        } else {
            EXPECT_FALSE(got) << c.path << " -> " << got.value_or("");
            EXPECT_EQ(log.Count(LogLevel::Error, c.path), 1) << c.path;
        }
    }
}

TEST(FilesPaths, InsideComparesWholeComponents) {
    EXPECT_TRUE(Paths::IsInside("/a/b", "/a/b/c"));
    // A trailing slash adds an empty last component to the folder, which must not have to match
    // anything.
    EXPECT_TRUE(Paths::IsInside("/a/b/", "/a/b/c"));
    EXPECT_TRUE(Paths::IsInside("/a/b", "/a/b"));
    EXPECT_FALSE(Paths::IsInside("/a/b", "/a/bc"));
    EXPECT_FALSE(Paths::IsInside("/a/b", "/a"));
    // Component by component this path does start with "/a/b", but it names "/a/c", so ".." has to
    // be taken into account before the answer is given.
    EXPECT_FALSE(Paths::IsInside("/a/b", "/a/b/../c"));
}

class FilesDataFolder : public ::testing::Test {
protected:
    // An empty path drops the override. This runs before tmp is destroyed, so the override is gone
    // before the folder is.
    void TearDown() override { DataFolder::SetPath({}); }
    FilesTempDir tmp;
};

TEST_F(FilesDataFolder, DefaultFollowsXdgDataHomeElseHome) {
    {
        FilesScopedEnv xdg("XDG_DATA_HOME", (tmp / "xdg").c_str());
        EXPECT_EQ(DataFolder::DefaultPath(), tmp / "xdg" / "merge-crates");
    }
    FilesScopedEnv home("HOME", tmp.path().c_str());
    // Unset, empty and relative values all fall back to HOME. The cast gives the list one element
    // type, since nullptr has a type of its own.
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        FilesScopedEnv xdg("XDG_DATA_HOME", xdgValue);
        EXPECT_EQ(DataFolder::DefaultPath(), tmp / ".local/share/merge-crates") << (xdgValue ? xdgValue : "unset");
    }
}

TEST_F(FilesDataFolder, SetPathOverridesAndPathCreatesTheFolder) {
    DataFolder::SetPath(tmp / "given" / "data");
    EXPECT_EQ(DataFolder::Path(), tmp / "given" / "data");
    EXPECT_TRUE(fs::is_directory(tmp / "given" / "data"));
    EXPECT_EQ(DataFolder::Resolve("x/y.txt"), tmp / "given" / "data" / "x" / "y.txt");
    EXPECT_FALSE(DataFolder::Resolve((tmp / "given" / "elsewhere").string()));

    // Clearing the override brings back the default path, and Path() creates the folder it
    // returns. Pointing XDG_DATA_HOME at the temporary folder keeps that out of the user's real
    // data.
    FilesScopedEnv xdg("XDG_DATA_HOME", (tmp / "xdg").c_str());
    DataFolder::SetPath({});
    EXPECT_EQ(DataFolder::Path(), tmp / "xdg" / "merge-crates");
}

TEST_F(FilesDataFolder, NamesWithANulByteAreRefused) {
    DataFolder::SetPath(tmp / "data");
    // The explicit lengths matter: built from the literal alone, the second name would stop at its
    // first NUL and become the harmless "ok.txt".
    for (const std::string& name : {std::string("a\0b", 3), std::string("ok.txt\0/../../../etc/passwd", 28),
                                    std::string(1, '\0')}) {
        LogCapture log;
        EXPECT_FALSE(DataFolder::Resolve(name));
        EXPECT_EQ(log.Count(LogLevel::Error, "NUL"), 1);
    }
}

// Links inside the data folder may point anywhere; what is written or deleted through one must
// still be inside the folder.
TEST_F(FilesDataFolder, LinksLeadingOutsideAreRefused) {
    DataFolder::SetPath(tmp / "data");
    fs::create_directories(tmp / "outside");
    std::ofstream(tmp / "outside" / "victim.txt") << "keep";
    // Path() creates the data folder on this first call, so the links have a parent to be made in.
    fs::create_directory_symlink(tmp / "outside", DataFolder::Path() / "dirlink");
    fs::create_symlink(tmp / "outside" / "victim.txt", DataFolder::Path() / "filelink");
    fs::create_directories(DataFolder::Path() / "real");
    fs::create_directory_symlink(DataFolder::Path() / "real", DataFolder::Path() / "inner");
    // Covers an existing file, a file yet to be made, the links themselves and an absolute name.
    // "dirlink/new.txt" shows that the existing part of a path is followed even when its end does
    // not exist.
    for (const std::string& name : std::vector<std::string>{"dirlink/victim.txt", "dirlink/new.txt", "dirlink", "filelink",
                                   (tmp / "data" / "dirlink" / "x").string()}) {
        LogCapture log;
        EXPECT_FALSE(DataFolder::Resolve(name)) << name;
        EXPECT_EQ(log.Count(LogLevel::Error, "outside"), 1) << name;
    }
    // A link that stays inside is followed as before, and so are names that do not exist yet.
    EXPECT_EQ(DataFolder::Resolve("inner/x.txt"), DataFolder::Path() / "inner" / "x.txt");
    EXPECT_EQ(DataFolder::Resolve("new/deeper/y.txt"), DataFolder::Path() / "new" / "deeper" / "y.txt");
}

TEST_F(FilesDataFolder, RelativeOverrideIsTakenFromTheCurrentDirectory) {
    DataFolder::SetPath("rel-data");
    EXPECT_TRUE(DataFolder::Path().is_absolute());
    EXPECT_EQ(DataFolder::Path(), (fs::current_path() / "rel-data").lexically_normal());
    // Path() has made this folder in the working directory, outside tmp, so nothing else would
    // remove it.
    fs::remove_all(fs::current_path() / "rel-data");
}

class FilesShippedAssets : public ::testing::Test {
protected:
    void SetUp() override { ShippedAssets::SetPath(tmp.path()); }
    void TearDown() override {
        ShippedAssets::SetPath({});
        ShippedAssets::SetFetcher(nullptr);
    }
    FilesTempDir tmp;
};

TEST_F(FilesShippedAssets, FetchReadsShippedFilesAndFailsForEverythingElse) {
    FilesWrite(tmp / "lang/pack.csv", "@KEY,en\n");
    fs::create_directories(tmp / "folder");
    FilesTempDir outside;
    FilesWrite(outside / "secret.txt", "no");

    auto ok = ShippedAssets::Fetch("lang/pack.csv");
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(std::string(ok.bytes.begin(), ok.bytes.end()), "@KEY,en\n");
    EXPECT_TRUE(ok.error.empty());

    LogCapture log;
    for (std::string bad : {std::string("missing.csv"), std::string("folder"), std::string("../secret.txt"),
                            (outside / "secret.txt").string()}) {
        auto r = ShippedAssets::Fetch(bad);
        // A failed fetch is told through the result, with no bytes and a reason in error, not
        // through an exception.
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_TRUE(r.bytes.empty()) << bad;
        EXPECT_FALSE(r.error.empty()) << bad;
    }
}

TEST_F(FilesShippedAssets, FetcherReplacesTheFolderRead) {
    std::vector<std::string> asked;
    // The lambda refers to the local vector, so it must be unset before this test returns.
    ShippedAssets::SetFetcher([&](const std::string& p) {
        asked.push_back(p);
        return FetchResult{true, {1, 2, 3}, {}};
    });
    auto r = ShippedAssets::Fetch("any/where.bin");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(asked, std::vector<std::string>{"any/where.bin"});
    ShippedAssets::SetFetcher(nullptr);
    // With no fetcher the folder is read again, and it holds no such file.
    EXPECT_FALSE(ShippedAssets::Fetch("any/where.bin").ok);
}

TEST(FilesDataFolderFiles, WriteReplacesWholeFileAndLeavesNoTemporaries) {
    FilesTempDir tmp;
    const std::vector<std::uint8_t> first = {'l', 'o', 'n', 'g', 'e', 'r'};
    // Shorter than the first content on purpose: writing over "longer" without cutting the rest
    // would leave "shnger".
    const std::vector<std::uint8_t> second = {'s', 'h'};
    DataFolderFiles::Write(tmp / "f.bin", first);
    DataFolderFiles::Write(tmp / "f.bin", second);
    EXPECT_EQ(DataFolderFiles::Read(tmp / "f.bin"), second);
    DataFolderFiles::Write(tmp / "empty", {});
    EXPECT_TRUE(DataFolderFiles::Read(tmp / "empty").empty());
    // Counts everything in the folder, so a temporary left by any of the three writes would raise
    // the count above f.bin and empty.
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(tmp.path())) ++entries;
    EXPECT_EQ(entries, 2);
}

TEST(FilesDataFolderFiles, FailuresThrowFileErrorNamingThePath) {
    FilesTempDir tmp;
    const std::vector<std::uint8_t> bytes = {1};
    try {
        DataFolderFiles::Write(tmp / "no-such-dir" / "f.bin", bytes);
        FAIL() << "write into a missing folder succeeded";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-dir"), std::string::npos);
    }
    EXPECT_THROW(DataFolderFiles::Read(tmp / "missing"), FileError);
    // On Linux a folder can be opened for reading and fail only at the read itself, so both steps
    // have to end in FileError.
    EXPECT_THROW(DataFolderFiles::Read(tmp.path()), FileError);
    // A folder in the target's place is not replaced.
    fs::create_directories(tmp / "dir");
    EXPECT_THROW(DataFolderFiles::Write(tmp / "dir", bytes), FileError);
    EXPECT_TRUE(fs::is_directory(tmp / "dir"));
}

}  // namespace
