/*
 * Checks the two asset provider facades and the implementations behind them, using temporary
 * folders as the data folder and the shipped folder. Calls go through a replaceable implementation
 * to real files, and the tests compare the returned path, the files on disk and the failures
 * caught by the hook. A refused path and a failed write are kept apart: the first returns an empty
 * string and reports nothing to the hook, the second returns the full path and is reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/ShippedAssets.h"
#include "engine/storage/files_temp_dir.h"
#include "runtime/files/AnalyticControlHook.h"
#include "runtime/files/PersistentAssetProvider.h"
#include "runtime/files/PersistentAssetProviderStroage.h"
#include "runtime/files/StreamingAssetProvider.h"
#include "runtime/files/StreamingAssetProviderAos.h"

namespace fs = std::filesystem;
using namespace Tavix;

namespace {

class FilesProviders : public ::testing::Test {
protected:
    // Folders must be set before any provider call, since relative paths are resolved against
    // them.
    void SetUp() override {
        Engine::DataFolder::SetPath(data.path());
        Engine::ShippedAssets::SetPath(shipped.path());
        AnalyticControlHook::Install([this](const std::string& name, const std::string& reason,
                                            const std::string& stack) {
            reports.push_back({name, reason, stack});
        });
    }
    void TearDown() override {
        AnalyticControlHook::Install(nullptr);
        Engine::ShippedAssets::SetPath({});
        Engine::DataFolder::SetPath({});
        // Passing null drops a replaced implementation, so a fake from one test does not answer in
        // the next.
        PersistentAssetProvider::impl(nullptr);
        StreamingAssetProvider::impl(nullptr);
    }

    FilesTempDir data;
    FilesTempDir shipped;
    std::vector<AnalyticControlHook::Report> reports;
};

TEST_F(FilesProviders, StroageRealPathKeepsInsidePathsJoinsRelativeRefusesOthers) {
    PersistentAssetProviderStroage s;
    const std::string inside = (data / "v/clip.mp4").string();
    EXPECT_EQ(s.GetRealPath(inside), inside);
    EXPECT_EQ(s.GetRealPath("v/clip.mp4"), inside);
    Engine::LogCapture log;
    EXPECT_EQ(s.GetRealPath("/etc/hostname"), "");
    // From `v` the first ".." leads back to the data folder and the second one above it, so the
    // path is refused although it starts inside.
    EXPECT_EQ(s.GetRealPath("v/../../x"), "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "refused"), 2);
}

TEST_F(FilesProviders, FacadeWritesReadsAndRemovesThroughTheFolder) {
    EXPECT_FALSE(PersistentAssetProvider::IsExists("clip.mp4"));
    EXPECT_FALSE(PersistentAssetProvider::ReadBytes("clip.mp4"));
    const std::vector<std::uint8_t> clip = {9, 8, 7};
    EXPECT_EQ(PersistentAssetProvider::WriteBytes("clip.mp4", clip), (data / "clip.mp4").string());
    EXPECT_TRUE(PersistentAssetProvider::IsExists("clip.mp4"));
    EXPECT_TRUE(PersistentAssetProvider::IsExists((data / "clip.mp4").string()));
    EXPECT_EQ(PersistentAssetProvider::ReadBytes("clip.mp4"), clip);

    // Writing does not make missing folders; the same write succeeds further down, once
    // CreateDirectory has run.
    PersistentAssetProvider::WriteText("notes/n.txt", "lost");  // folder missing: reported
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "Engine::FileError");
    // A name longer than the file system takes is a failed write like that one.
    const std::string longName(300, 'n');
    EXPECT_EQ(PersistentAssetProvider::WriteText(longName, "lost"), (data / longName).string());
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].name, "Engine::FileError");
    PersistentAssetProvider::CreateDirectory("notes");
    PersistentAssetProvider::WriteText("notes/n.txt", "kept");
    EXPECT_EQ(PersistentAssetProvider::ReadText("notes/n.txt"), "kept");
    // The count is unchanged, so the directory creation and the second write to the same name
    // added no report.
    EXPECT_EQ(reports.size(), 2u);

    PersistentAssetProvider::RemoveFiles("notes");
    EXPECT_FALSE(PersistentAssetProvider::IsExists("notes/n.txt"));
    PersistentAssetProvider::RemoveFile("clip.mp4");
    EXPECT_FALSE(fs::exists(data / "clip.mp4"));
    EXPECT_NO_THROW(PersistentAssetProvider::RemoveFiles("not-there"));
    // For this provider the copy does nothing but hand back its argument; no such file was ever
    // written.
    EXPECT_EQ(PersistentAssetProvider::CopyToStreamingAssets("a/b"), "a/b");
}

TEST_F(FilesProviders, StoredPathFromOutsideIsNeverDeleted) {
    FilesTempDir outside;
    FilesWrite(outside / "victim", "x");
    // Absolute paths like these can come from saved data, so each call has to check them itself
    // before touching the disk.
    PersistentAssetProvider::RemoveFile((outside / "victim").string());
    PersistentAssetProvider::RemoveFiles(outside.path().string());
    EXPECT_EQ(PersistentAssetProvider::WriteText((outside / "victim").string(), "y"), "");
    EXPECT_EQ(FilesRead(outside / "victim"), "x");
    // The file does exist, but outside the data folder it is answered as missing.
    EXPECT_FALSE(PersistentAssetProvider::IsExists((outside / "victim").string()));
    EXPECT_TRUE(reports.empty());
}

TEST_F(FilesProviders, ImplCanBeReplacedAndRestored) {
    // Overrides one method only, so the other calls show what the base class answers by default.
    struct Fake : PersistentAssetProviderImpl {
        bool IsExists(const std::string& path) override { return path == "yes"; }
    };
    PersistentAssetProvider::impl(std::make_unique<Fake>());
    EXPECT_TRUE(PersistentAssetProvider::IsExists("yes"));
    EXPECT_EQ(PersistentAssetProvider::WriteText("x", "y"), "x");  // the base answer
    // The base returned the path as given and wrote nothing, unlike the folder-backed provider,
    // which returns the full path.
    EXPECT_FALSE(fs::exists(data / "x"));
    PersistentAssetProvider::impl(nullptr);
    EXPECT_NE(dynamic_cast<PersistentAssetProviderStroage*>(&PersistentAssetProvider::impl()), nullptr);
}

TEST_F(FilesProviders, StreamingProviderReadsShippedFilesThroughTheCopy) {
    FilesWrite(shipped / "table.csv", "a,b");
    auto& p = StreamingAssetProvider::impl();
    ASSERT_NE(dynamic_cast<StreamingAssetProviderAos*>(&p), nullptr);
    EXPECT_EQ(p.GetRealPath("table.csv"), (shipped / "table.csv").string());
    EXPECT_EQ(p.GetLocations("table.csv"), StreamingAssetProvider::LocationType::None);
    // Existence means a copy in the data folder. The shipped file alone does not count until a
    // read has copied it.
    EXPECT_FALSE(p.IsExists("table.csv"));
    // With no fetcher installed, the read takes the file from the shipped folder and leaves a copy
    // in the data folder; `false` means an existing copy may be used.
    EXPECT_EQ(p.ReadText("table.csv", false), "a,b");
    EXPECT_EQ(p.GetLocations("table.csv"), StreamingAssetProvider::LocationType::PersistentData);
    EXPECT_TRUE(p.IsExists("table.csv"));
    EXPECT_EQ(p.WriteText("w.txt", "w"), (data / "w.txt").string());
    EXPECT_EQ(p.CopyToPersistentAssets("table.csv"), "table.csv");
    p.RemoveFile("table.csv");
    // Removal deletes the copy, so the provider again answers as it did before the first read.
    EXPECT_FALSE(p.IsExists("table.csv"));
}

}  // namespace
