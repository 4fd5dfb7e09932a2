/*
 * Checks the cross-promotion feature from its daily catalogue to the link that opens: reading and
 * caching the catalogue, picking an app by weight, remembering marked apps, downloading and
 * playing a clip. A local server hands out catalogues by date and clips by name, and a test
 * content folder names one installed package. Most tests store a catalogue, fetch it through Check
 * and then query the static PromotionControl. Because its state is static, Reset is called around
 * each test; within a test, Reset plays the part of a restart of the app.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/device/AppInfo.h"
#include "engine/core/GameObject.h"
#include "engine/device/UrlLauncher.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/UITexture.h"
#include "engine/net/UrlEscape.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "services/promotion/PromotionClip.h"
#include "services/promotion/PromotionControl.h"
#include "services/promotion/PromotionLink.h"
#include "services/promotion/PromotionPick.h"
#include "services/requests/RequestFixture.h"
#include "services/requests/RequestUtil.h"

using namespace Tavix;
namespace fs = std::filesystem;

namespace {

// Adds promotion routes and content to the request fixture, which supplies the server, the pump,
// the log capture and the data folder.
class PromotionTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        PromotionControl::Reset();
        // The only package that counts as installed; the picking test relies on it.
        FilesWrite(content / "settings/InstalledPackages.json", R"({"packages": ["com.maker.installed"]})");
        oldRoot = Engine::Resources::contentRoot();
        // Emptied before the root changes, so nothing loaded from the old folder is used in place
        // of the test's own files.
        Engine::Resources::Clear();
        Engine::Resources::contentRoot(content.path().string());
        // The running app's own id; catalogue entries that carry it are left out of the results.
        Engine::AppInfo::Set("com.maker.self", "Self", "1.0.0");
        auto& s = server.server();
        s.Get("/common-m12.json", [this](const httplib::Request& req, httplib::Response& res) {
            // The c parameter selects the document. A day with no document gets a successful but
            // empty reply.
            std::string day = req.get_param_value("c");
            res.set_content(documents.count(day) ? documents[day] : "", "application/json");
        });
        s.Get(R"(/v/(.*))", [](const httplib::Request& req, httplib::Response& res) {
            std::string name = req.matches[1];
            if (name == "cut.mp4") {
                // Promises more than it sends, then the connection drops.
                res.set_content_provider(10000, "video/mp4", [](size_t offset, size_t, httplib::DataSink& sink) {
                    // The provider is called again after the first 3000 of the 10000 promised
                    // bytes, and returning false there ends the transfer early.
                    if (offset > 0) return false;
                    std::string part(3000, 'c');
                    sink.write(part.data(), part.size());
                    return true;
                });
                return;
            }
            if (name == "red-blue.mp4") {
                auto clip = FilesRead(fs::path(TAVIX_TEST_DATA_DIR) / "video/red-blue-64x48-10f.mp4");
                res.set_content(clip.value_or(""), "video/mp4");
                return;
            }
            // The two sizes lie on either side of the 4096-byte limit that the clip test sets.
            res.set_content(std::string(name == "big.mp4" ? 5000 : 1000, 'v'), "video/mp4");
        });
        server.Start();
    }
    void TearDown() override {
        PromotionControl::Reset();
        Engine::Resources::Clear();
        Engine::Resources::contentRoot(oldRoot);
        // A test's handler may refer to that test's local variables, so it must not outlive the
        // test.
        Engine::UrlLauncher::SetHandler(nullptr);
        RequestTest::TearDown();
    }

    // Each day has its own address and with it its own cache file.
    std::string DayUrl(const std::string& day) { return server.Url("/common-m12.json?c=" + day); }
    // No value means the callback never ran, which differs from false, the answer for a catalogue
    // with nothing to show.
    std::optional<bool> Check(const std::string& url) {
        std::optional<bool> answer;
        PromotionControl::CheckData(url, [&answer](bool has) { answer = has; });
        Pump([&] { return answer.has_value(); });
        return answer;
    }
    // Wraps entries, already separated by commas, in the smallest catalogue the tests need; the
    // list sits under "p".
    static std::string Catalogue(const std::string& entries) { return R"({"v":3,"p":[)" + entries + "]}"; }

    FilesTempDir content;
    std::string oldRoot;
    std::map<std::string, std::string> documents;
};

TEST_F(PromotionTest, ReadsEveryFieldAndDropsThisApp) {
    documents["20240101"] = Catalogue(
        R"({"a":"com.maker.self","i":"self"},)"
        R"({"a":"com.maker.one","i":"one","s":"one://","w":5,"n":"One","d":"Desc","l":"https://s/one",)"
        R"("t":"https://i/t.png","b":"https://i/b.png","p":"https://i/p.png","c":"https://v/one.mp4","r":2,"e":"x"},)"
        R"({"a":"com.maker.two","w":0},{"a":"com.maker.three","w":-4},{"a":"com.maker.four","w":"7"})");
    EXPECT_EQ(Check(DayUrl("20240101")), true);
    ASSERT_TRUE(PromotionControl::infos);
    const auto& infos = *PromotionControl::infos;
    // Five entries go in and the app's own is dropped, which leaves four in catalogue order.
    ASSERT_EQ(infos.size(), 4u);
    const auto& one = infos[0];
    EXPECT_EQ(one.appBundleId, "com.maker.one");
    EXPECT_EQ(one.appId, "one");
    EXPECT_EQ(one.appScheme, "one://");
    EXPECT_EQ(one.weight, 5);
    EXPECT_EQ(one.appName, "One");
    EXPECT_EQ(one.appDesc, "Desc");
    EXPECT_EQ(one.appLink, "https://s/one");
    EXPECT_EQ(one.imgThumb, "https://i/t.png");
    EXPECT_EQ(one.imgBanner, "https://i/b.png");
    EXPECT_EQ(one.imgPopup, "https://i/p.png");
    EXPECT_EQ(one.vidClip, "https://v/one.mp4");
    EXPECT_EQ(one.reward, PromotionReward::Install);
    EXPECT_EQ(one.extra, "x");
    // Weights of 0 and -4 are both raised to 1, so such an entry can still be picked. Below, the
    // weight written as the text "7" is read as the number 7.
    EXPECT_EQ(infos[1].weight, 1);
    EXPECT_EQ(infos[2].weight, 1);
    EXPECT_EQ(infos[3].weight, 7);
    // Fields left out of an entry fall back to no reward and empty text.
    EXPECT_EQ(infos[1].reward, PromotionReward::None);
    EXPECT_TRUE(infos[1].appLink.empty());
    EXPECT_TRUE(PromotionControl::isReady);
    ASSERT_TRUE(PromotionControl::GetAll(PromotionReward::Install));
    EXPECT_EQ(PromotionControl::GetAll(PromotionReward::Install)->size(), 1u);
    EXPECT_EQ(PromotionControl::GetAll(true)->size(), 1u);
    EXPECT_EQ(PromotionControl::GetAll(false)->size(), 4u);
    // Looked up by the "i" field, not the bundle id. The explicit std::string matters: a bare
    // literal would convert to bool first and select the overload that picks at random.
    EXPECT_EQ(PromotionControl::Get(std::string("one"))->appName, "One");
    EXPECT_FALSE(PromotionControl::Get(std::string("self")));
}

TEST_F(PromotionTest, UnreadableCataloguesShowNothing) {
    // Broken syntax, a wrong outer shape, a wrongly typed entry or field, and a list holding only
    // this app all come out the same: no data. A single bad value, such as the weight "heavy", is
    // enough to reject its document.
    const std::vector<std::string> bad = {
        "not json",
        "[1,2]",
        R"({"q":[]})",
        R"({"p":[]})",
        R"({"p":{"a":"x"}})",
        R"({"p":["com.maker.one"]})",
        R"({"p":[{"a":"com.maker.one","w":"heavy"}]})",
        R"({"p":[{"a":"com.maker.one","r":1.5}]})",
        R"({"p":[{"a":"com.maker.self"}]})",
        "",
    };
    // Starting at 10 keeps the day at two digits for all ten documents, 20240110 to 20240119.
    int day = 10;
    for (const auto& doc : bad) {
        std::string key = "202401" + std::to_string(day++);
        documents[key] = doc;
        // Clears what the previous document left in memory, so each one is judged on its own.
        PromotionControl::Reset();
        EXPECT_EQ(Check(DayUrl(key)), false) << doc;
        EXPECT_FALSE(PromotionControl::hasData) << doc;
        EXPECT_FALSE(PromotionControl::Get(false)) << doc;
        EXPECT_FALSE(PromotionControl::GetNotInstalled()) << doc;
    }
    // None of the rejected documents may be remembered as a cache file.
    EXPECT_TRUE(EncryptedPlayerPrefs::GetString("_PROMOTION_CACHE", "").empty());
}

TEST_F(PromotionTest, DailyCacheIsReadOnTheSameDayAndReplacedOnTheNext) {
    documents["20240301"] = Catalogue(R"({"a":"com.maker.one"})");
    documents["20240302"] = Catalogue(R"({"a":"com.maker.two"})");
    // Where the first day's file must appear, worked out from the address alone.
    std::string day1 = RequestUtil::GetCacheFilepath(DayUrl("20240301"), "");

    EXPECT_EQ(Check(DayUrl("20240301")), true);
    EXPECT_EQ(Check(DayUrl("20240301")), true);  // from memory
    EXPECT_EQ(server.Count("/common-m12.json"), 1);
    EXPECT_TRUE(fs::exists(day1));
    // The path and address are kept in the preferences, so they survive Reset and let the next
    // launch find the file.
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("_PROMOTION_CACHE", ""), day1);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("_PROMOTION_URL", ""), DayUrl("20240301"));

    PromotionControl::Reset();  // the second launch of the day
    EXPECT_EQ(Check(DayUrl("20240301")), true);
    // Memory was just cleared and the server saw no second request, so the answer came from the
    // cache file.
    EXPECT_EQ(server.Count("/common-m12.json"), 1);
    EXPECT_TRUE(fs::exists(day1));

    PromotionControl::Reset();  // the next day
    EXPECT_EQ(Check(DayUrl("20240302")), true);
    EXPECT_EQ(server.Count("/common-m12.json"), 2);
    // Yesterday's file goes once the new catalogue is in, so the files do not pile up day by day.
    EXPECT_FALSE(fs::exists(day1));
    EXPECT_EQ(PromotionControl::infos->front().appBundleId, "com.maker.two");
    std::string day2 = RequestUtil::GetCacheFilepath(DayUrl("20240302"), "");
    EXPECT_TRUE(fs::exists(day2));
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("_PROMOTION_CACHE", ""), day2);
}

TEST_F(PromotionTest, AStoredCachePathOutsideTheDataFolderIsNeverRemoved) {
    FilesTempDir elsewhere;
    FilesWrite(elsewhere / "keep.txt", "mine");
    // Makes this file look like the previous day's cache, which a fetch for a new day would
    // normally delete.
    EncryptedPlayerPrefs::SetString("_PROMOTION_CACHE", (elsewhere / "keep.txt").string());
    documents["20240401"] = Catalogue(R"({"a":"com.maker.one"})");
    EXPECT_EQ(Check(DayUrl("20240401")), true);
    EXPECT_TRUE(fs::exists(elsewhere / "keep.txt"));
}

TEST_F(PromotionTest, WithoutAServerAddressNothingIsFetchedAndItIsLoggedOnce) {
    // A reserved host (the shipped placeholder) counts as no server, on every visit.
    for (const std::string& url : {std::string(), std::string("common-m12.json?c=20240101"), std::string("https:///x"),
                                   std::string("https://promotion.invalid/common-m12.json?c=1"),
                                   std::string("https://promotion.invalid/common-m12.json?c=1")})
        EXPECT_EQ(Check(url), false) << url;
    EXPECT_TRUE(server.seen().empty());
    // Five refused visits leave a single line, and the checks below hold it under warning level.
    EXPECT_EQ(log.Count("no catalogue server"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(PromotionTest, PicksFollowWeightsAndInstalledApps) {
    documents["20240501"] = Catalogue(
        R"({"a":"a1","i":"com.maker.installed","w":1},{"a":"a2","i":"com.maker.free","w":1},)"
        R"({"a":"a3","i":"com.maker.other","w":8})");
    ASSERT_EQ(Check(DayUrl("20240501")), true);
    // Counts per app for the two kinds of pick: any app by weight, and apps not yet installed.
    std::map<std::string, int> weighted, fresh;
    for (int i = 0; i < 2200; ++i) {
        ++weighted[PromotionControl::Get(false)->appBundleId];
        ++fresh[PromotionControl::Get(true)->appBundleId];
    }
    // The weights 1, 1 and 8 add up to 10, yet the shares are in elevenths: the last entry is
    // expected to get one more than its weight, 8 + 1 = 9, and the first just 1.
    EXPECT_NEAR(weighted["a3"] / 2200.0, 9.0 / 11.0, 0.05);
    EXPECT_NEAR(weighted["a1"] / 2200.0, 1.0 / 11.0, 0.04);
    // The id of a1 is the installed package, so it must not come up even once.
    EXPECT_EQ(fresh.count("a1"), 0u);
    // Weights play no part here: a2 and a3 weigh 1 and 8 but are each expected half of the time.
    EXPECT_NEAR(fresh["a2"] / 2200.0, 0.5, 0.06);
    EXPECT_EQ(PromotionControl::GetNotInstalled()->size(), 2u);

    // With every app installed the pick falls back to all of them rather than to none.
    PromotionControl::infos = std::vector<PromotionInfo>(2, PromotionControl::infos->front());
    (*PromotionControl::infos)[1].appBundleId = "a1b";
    // Both entries are copies of the installed app; only the changed bundle id tells them apart.
    // In 200 draws each should turn up.
    std::map<std::string, int> all;
    for (int i = 0; i < 200; ++i) ++all[PromotionControl::Get(true)->appBundleId];
    EXPECT_EQ(all.size(), 2u);

    PromotionControl::infos->resize(1);
    // A single entry is returned even though it is installed.
    EXPECT_EQ(PromotionControl::Get(true)->appBundleId, "a1");
}

TEST_F(PromotionTest, WeightsSummingPastTheIntegerRangeStillPickByWeight) {
    // Each case: the catalogue's weights, and the share the first entry must get.
    const int kMax = std::numeric_limits<int>::max();
    struct Case {
        std::vector<int> weights;
        double firstShare;
    };
    int day = 1;
    // Apart from the first share, what matters is the total: each of these sums is larger than an
    // int can hold, from one past the maximum to four times it.
    for (const Case& c : {Case{{kMax, 1}, 1.0}, Case{{kMax, kMax}, 0.5}, Case{{kMax, kMax, kMax, kMax}, 0.25}}) {
        const std::string date = "2024060" + std::to_string(day++);  // a catalogue file of its own
        std::string entries;
        // Builds entries such as {"a":"a0","w":2147483647}, with a comma before all but the first.
        for (size_t i = 0; i < c.weights.size(); ++i)
            entries += std::string(i ? "," : "") + R"({"a":"a)" + std::to_string(i) + R"(","w":)" + std::to_string(c.weights[i]) + "}";
        PromotionControl::Reset();
        documents[date] = Catalogue(entries);
        ASSERT_EQ(Check(DayUrl(date)), true);
        auto fitted = PromotionPick::FittedWeights(*PromotionControl::infos);
        // Added up in 64 bits, so that the check itself cannot overflow. The reported sum has to
        // match the fitted weights exactly, since the draw depends on both.
        int64_t sum = 0;
        for (int w : fitted.weights) sum += w;
        EXPECT_EQ(sum, fitted.sum);
        int first = 0;
        for (int i = 0; i < 1000; ++i) first += PromotionControl::Get(false)->appBundleId == "a0" ? 1 : 0;
        // Over 1000 draws a share of one half strays by about 0.016 as a rule, so 0.07 leaves room
        // of more than four times that.
        EXPECT_NEAR(first / 1000.0, c.firstShare, 0.07) << entries;
    }
}

TEST_F(PromotionTest, MarksAreSavedPerApp) {
    EXPECT_FALSE(PromotionControl::IsMarked("one"));
    PromotionControl::MarkApp("one");
    EXPECT_TRUE(PromotionControl::IsMarked("one"));
    EXPECT_FALSE(PromotionControl::IsMarked("two"));
    // A mark is the number 1 stored under "_XP_" followed by the app's id, so marks last beyond
    // the running session.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("_XP_one", 0), 1);
}

TEST_F(PromotionTest, ClipIsCachedWholeUnderItsNameOrNotAtAll) {
    // Only the file name counts: folder, query and fragment are cut off, so clip.mp4?v=3 and
    // clip.mp4?v=4 share one cache file.
    std::string name = PromotionClip::CacheFilepath("https://cdn.example/v/clip.mp4?v=3#t");
    EXPECT_EQ(name, RequestUtil::GetCacheFilepath("clip.mp4", "") + ".mp4");
    // A 32-character name plus the 4 characters of ".mp4", which is kept so that the file still
    // has a video extension.
    EXPECT_EQ(fs::path(name).filename().string().size(), 32u + 4u);

    // Lets the 1000-byte clip through and stops the 5000-byte one.
    PromotionClip::maxClipBytes = 4096;
    struct Case {
        std::string file;
        bool stored;
    };
    for (const Case& c : std::vector<Case>{{"ok.mp4", true}, {"cut.mp4", false}, {"big.mp4", false}}) {
        std::string path = PromotionClip::CacheFilepath(server.Url("/v/" + c.file));
        auto task = PromotionClip::Download(server.Url("/v/" + c.file), path, {});
        ASSERT_TRUE(Pump([&] { return task.isDone(); })) << c.file;
        // A download may fail by faulting or by returning false. The fault is checked first, so
        // result() is read only from a task that has one.
        EXPECT_EQ(!task.isFaulted() && task.result(), c.stored) << c.file;
        EXPECT_EQ(fs::exists(path), c.stored) << c.file;
        if (c.stored) {
            EXPECT_EQ(fs::file_size(path), 1000u);
        }
    }
    // The limit is shared, so it is put back for the tests that follow.
    PromotionClip::maxClipBytes = 16 * 1024 * 1024;
    // Neither the cut nor the oversized download may leave a partial file behind.
    for (const auto& entry : fs::directory_iterator(data.path()))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
}

TEST_F(PromotionTest, ThePickedAppsClipDownloadsOnceAndPlaysFromItsCacheFile) {
    documents["20240601"] = Catalogue(R"({"a":"com.maker.one","c":")" + server.Url("/v/red-blue.mp4") + R"("})");
    ASSERT_EQ(Check(DayUrl("20240601")), true);
    auto pick = PromotionControl::Get(false);
    ASSERT_TRUE(pick);
    std::string path = PromotionClip::CacheFilepath(pick->vidClip);
    auto* go = Engine::GameObject::Create("promo");
    // The download is tied to the object that will show the clip and is cancelled if that object
    // is destroyed.
    auto download = PromotionClip::Download(pick->vidClip, path, Engine::CancelToken::OnDestroy(go));
    ASSERT_TRUE(Pump([&] { return download.isDone(); }));
    ASSERT_TRUE(download.result());
    // Compared byte for byte with the clip that the server read from disk.
    EXPECT_EQ(FilesRead(path), FilesRead(fs::path(TAVIX_TEST_DATA_DIR) / "video/red-blue-64x48-10f.mp4"));

    auto* widget = go->AddComponent<Engine::UITexture>();
    auto* player = go->AddComponent<Engine::VideoPlayer>();
    // The player gets the cache file's path, not the web address.
    player->url = path;
    player->targetWidget = Engine::Ref<Engine::UITexture>(widget);
    player->Play();
    // A local file has to be ready as soon as Play returns, with no pumping in between.
    ASSERT_TRUE(player->isPrepared()) << player->error();
    ASSERT_TRUE(Pump([&] { return player->framesShown() >= 3; }));
    EXPECT_EQ(widget->texture()->width(), 64);
    // Still one request after playback, so the player took its frames from the file.
    EXPECT_EQ(server.Count("/v/red-blue.mp4"), 1);
}

TEST_F(PromotionTest, LinksOpenOnlyAsHttpsOrStorePages) {
    std::vector<std::string> opened;
    // Records the address instead of opening it; returning true reports success to the caller.
    Engine::UrlLauncher::SetHandler([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        std::string link;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{{"https://store.example/app", true}, {"market://details?id=x", true},
                                           {"HTTPS://store.example/app", true}, {"http://store.example/app", false},
                                           {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
                                           {"https://", false}, {"", false}}) {
        PromotionInfo info;
        info.appLink = c.link;
        EXPECT_EQ(PromotionLink::Open(info), c.opens) << c.link;
    }
    // Matches the three allowed cases, so no refused link got as far as the launcher.
    EXPECT_EQ(opened.size(), 3u);
    PromotionInfo store;
    // With an app id set, the store page built from it is opened and the link is not used, even
    // one that would be refused on its own.
    store.appId = "com.maker.one";
    store.appLink = "file:///ignored";
    EXPECT_TRUE(PromotionLink::Open(store));
    EXPECT_EQ(opened.back(), DeviceUtil::GetMarketURL("com.maker.one"));
}

}  // namespace
