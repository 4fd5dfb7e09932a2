/*
 * Checks the one-call helpers that fetch text, pictures, bytes and Json objects from a loopback
 * server, and the typed Json getters. Text and pictures go through cache files named by a hash of
 * the address: a miss downloads and writes the file, and a later call reads it, so the server's
 * hit counts tell the two paths apart. Downloads report through callbacks or tasks that finish
 * while Pump steps the world, so a test starts them, pumps and then looks at the results. The Json
 * getters need no server and work on a parsed literal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/errors/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UITexture.h"
#include "runtime/cipher/ConvertUtil.h"
#include "services/requests/JsonExtensions.h"
#include "services/requests/RequestFixture.h"
#include "services/requests/RequestUtil.h"

using namespace Tavix;
namespace fs = std::filesystem;

namespace {

class RequestUtilTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        auto& s = server.server();
        s.Get("/note", [](const httplib::Request&, httplib::Response& res) { res.set_content(" fresh note \n", "text/plain"); });
        s.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
            // Unequal sides would reveal a swapped width and height, and PNG is lossless, so the
            // colour must come back exactly.
            auto png = Engine::Png::Encode(Engine::Image(3, 2, Engine::Color32(10, 200, 30)));
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            // The length is given because the data starts with a zero byte, at which a plain C
            // string would end.
            res.set_content(std::string("\x00\x01\xFF", 3), "application/octet-stream");
        });
        // Sends the uploaded file back, so the bytes in the reply prove that the binary part
        // arrived whole.
        s.Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.has_file("screen") ? req.get_file_value("screen").content : "none", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        s.Post("/api", [](const httplib::Request&, httplib::Response& res) { res.set_content("{\"n\":3}", "application/json"); });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            res.set_content("late", "text/plain");
        });
        server.Start();
    }

    // Fetches one text and waits for it. The outer optional says whether the callback has run and
    // the inner one what it delivered, so a failed download isn't mistaken for one still under
    // way. The callback writes to a local, which is why the wait has to happen before returning.
    std::optional<std::string> TextOf(const std::string& url, const std::string& cache, bool fromSettings = false) {
        std::optional<std::optional<std::string>> got;
        RequestUtil::Text(url, cache, [&got](const std::optional<std::string>& t) { got = t; }, fromSettings);
        EXPECT_TRUE(Pump([&] { return got.has_value(); }));
        return got ? *got : std::nullopt;
    }
};

TEST_F(RequestUtilTest, CacheFilePathIsTheFolderAndTheAddressHash) {
    std::string md5 = ConvertUtil::MD5("https://promo.example/a.json?c=1");
    // A folder with or without a trailing slash gives the same path, and an empty one stands for
    // the data folder. The query is part of the hashed address.
    EXPECT_EQ(RequestUtil::GetCacheFilepath("https://promo.example/a.json?c=1", "/data/x"), "/data/x/" + md5);
    EXPECT_EQ(RequestUtil::GetCacheFilepath("https://promo.example/a.json?c=1", "/data/x/"), "/data/x/" + md5);
    EXPECT_EQ(RequestUtil::GetCacheFilepath("https://promo.example/a.json?c=1", ""), data.path().string() + "/" + md5);
    EXPECT_EQ(md5.size(), 32u);
    EXPECT_EQ(md5.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(RequestUtilTest, TextComesFromTheCacheOrIsDownloadedIntoIt) {
    std::string url = server.Url("/note");
    EXPECT_FALSE(RequestUtil::IsCached(url));
    EXPECT_EQ(TextOf(url, RequestUtil::GetCacheFilepath(url, "")), "fresh note");
    EXPECT_TRUE(RequestUtil::IsCached(url));
    EXPECT_EQ(FilesRead(RequestUtil::GetCacheFilepath(url, "")), "fresh note");

    // Different text in the cache file shows where the answer comes from: "kept note" can't have
    // come from the server, whose count stays at 1.
    FilesWrite(RequestUtil::GetCacheFilepath(url, ""), "kept note");
    EXPECT_EQ(TextOf(url, RequestUtil::GetCacheFilepath(url, "")), "kept note");
    EXPECT_EQ(server.Count("/note"), 1);

    EXPECT_EQ(TextOf(server.Url("/missing"), RequestUtil::GetCacheFilepath(server.Url("/missing"), "")), std::nullopt);
    // A failed download leaves no file behind, so a later call won't find an empty or wrong entry.
    EXPECT_FALSE(RequestUtil::IsCached(server.Url("/missing")));
}

TEST_F(RequestUtilTest, CachePathsOutsideTheDataFolderAreNeitherReadNorWritten) {
    FilesTempDir elsewhere;
    FilesWrite(elsewhere / "planted", "planted text");
    std::string url = server.Url("/note");
    // The file exists and could be read, but it lies outside the data folder: the text is
    // downloaded instead, and the file keeps its content.
    EXPECT_EQ(TextOf(url, (elsewhere / "planted").string()), "fresh note");
    EXPECT_EQ(FilesRead(elsewhere / "planted"), "planted text");
    // This path begins with the data folder's own path and leaves it through "..", so comparing
    // the beginning of the text alone wouldn't catch it.
    EXPECT_EQ(TextOf(url, (data / "../escape").string()), "fresh note");
    EXPECT_FALSE(fs::exists(data.path().parent_path() / "escape"));
    EXPECT_EQ(server.Count("/note"), 2);
}

TEST_F(RequestUtilTest, LocalFilesAreReadOnlyForAddressesFromSettings) {
    FilesTempDir shipped;
    FilesWrite(shipped / "catalogue.json", "{\"p\":[]}");
    std::string local = (shipped / "catalogue.json").string();
    // The last argument marks the address as coming from settings, which is what allows the direct
    // file read.
    EXPECT_EQ(TextOf(local, "", true), "{\"p\":[]}");
    // From anywhere else the same address is only ever a (failing) web request.
    EXPECT_EQ(TextOf(local, ""), std::nullopt);
    // The logged error shows that the second call really went down the request path and failed
    // there.
    EXPECT_TRUE(log.Has("ProcError"));
}

TEST_F(RequestUtilTest, PicturesAreShownCachedAsPngAndLoadedBack) {
    auto* widget = Engine::GameObject::Create("pic")->AddComponent<Engine::UITexture>();
    std::string url = server.Url("/picture");
    std::optional<bool> shown;
    RequestUtil::Texture(url, widget, [&shown](bool ok) { shown = ok; });
    ASSERT_TRUE(Pump([&] { return shown.has_value(); }));
    EXPECT_TRUE(*shown);
    ASSERT_TRUE(widget->texture());
    EXPECT_EQ(widget->texture()->width(), 3);
    EXPECT_EQ(widget->texture()->GetPixel(1, 1), Engine::Color32(10, 200, 30));

    // A second widget starts without the picture, so what it shows must come from this call.
    auto* second = Engine::GameObject::Create("pic2")->AddComponent<Engine::UITexture>();
    shown.reset();
    RequestUtil::Texture(url, second, [&shown](bool ok) { shown = ok; });
    EXPECT_EQ(shown, true);  // from the cache file, at once
    EXPECT_EQ(server.Count("/picture"), 1);
    EXPECT_EQ(second->texture()->height(), 2);

    // The flag is still true from the cached picture, and without the reset Pump would return
    // before the failure is reported.
    shown.reset();
    RequestUtil::Texture_Request(server.Url("/missing"), second, [&shown](bool ok) { shown = ok; });
    ASSERT_TRUE(Pump([&] { return shown.has_value(); }));
    EXPECT_FALSE(*shown);
}

TEST_F(RequestUtilTest, ByteDownloadsRecordFailuresAsCustomExceptions) {
    // All five downloads are started before the first frame is stepped, so they run side by side.
    auto ok = RequestUtil::ByteAsync(server.Url("/bytes"));
    auto form = std::make_shared<Engine::HttpForm>();
    form->AddBinaryData("screen", {1, 2, 3}, "screen_1.png", "image/png");
    // Passing a form turns the download into a post, the only method the /upload route answers.
    auto posted = RequestUtil::ByteAsync(server.Url("/upload"), Engine::CancelToken::Make(), form);
    auto missing = RequestUtil::ByteAsync(server.Url("/missing"));
    auto token = Engine::CancelToken::Make();
    auto cancelled = RequestUtil::ByteAsync(server.Url("/slow"), token);
    std::optional<std::optional<RequestUtil::Bytes>> viaCallback;
    RequestUtil::Byte(server.Url("/missing"), [&](const std::optional<RequestUtil::Bytes>& b) { viaCallback = b; });
    // The slow download is left out of this wait, because it is meant to be cancelled and not to
    // finish.
    ASSERT_TRUE(Pump([&] { return ok.isDone() && posted.isDone() && missing.isDone() && viaCallback; }));
    token.Cancel();
    Settle(2);

    EXPECT_EQ(ok.result(), (RequestUtil::Bytes{0x00, 0x01, 0xFF}));
    EXPECT_EQ(posted.result(), (RequestUtil::Bytes{1, 2, 3}));
    ASSERT_TRUE(missing.isFaulted());
    // Reading the result of a faulted task throws the stored exception, so the line after it is
    // reached only if nothing was thrown.
    try {
        missing.result();
        ADD_FAILURE() << "a 404 must fail the task";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "404 Not Found");
    }
    EXPECT_TRUE(cancelled.isCanceled());
    EXPECT_EQ(*viaCallback, std::nullopt);
    // The task records the HTTP status; the callback form records the mapped code.
    std::vector<AnalyticControlHook::Report> expected = {
        {"404", "RequestUtil.ByteAsync1: internal onFailure", server.Url("/missing")},
        {"500", "RequestUtil.Byte: internal onFailure", server.Url("/missing")},
    };
    // The two failures may finish in either order, so the reports are sorted by name before
    // comparing. Comparing the whole list also shows that the cancelled and the successful
    // downloads reported nothing.
    auto kept = AnalyticControlHook::kept();
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    EXPECT_EQ(kept, expected);
}

TEST_F(RequestUtilTest, ApiHandsTheObjectOrNothing) {
    std::vector<bool> answers;
    int value = 0;
    // A null pointer stands for a failed request, so it is tested before the object is read.
    RequestUtil::Api(server.Url("/api"), nullptr, [&](const nlohmann::json* j) {
        answers.push_back(j != nullptr);
        if (j) value = (*j)["n"];
    });
    RequestUtil::Api(server.Url("/missing"), nullptr, [&](const nlohmann::json* j) { answers.push_back(j != nullptr); });
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    // The replies can come in either order; sorting puts false first.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(value, 3);
}

TEST(JsonExtensions, TypedGettersReadTextsNumbersAndLists) {
    auto j = nlohmann::json::parse(R"({"s":"text","n":42,"ns":"-7","f":1.5,"b":true,"z":null,"bad":"4x",
                                       "list":[{"a":1},{"a":2}],"mixed":[{"a":1},3],"obj":{"a":1}})");
    EXPECT_EQ(JsonExtensions::GetString(j, "s", "d"), "text");
    // Numbers and booleans are turned into text, while a null or a missing key gives the default.
    EXPECT_EQ(JsonExtensions::GetString(j, "n", "d"), "42");
    EXPECT_EQ(JsonExtensions::GetString(j, "b", "d"), "true");
    EXPECT_EQ(JsonExtensions::GetString(j, "z", "d"), "d");
    EXPECT_EQ(JsonExtensions::GetString(j, "gone", "d"), "d");
    EXPECT_EQ(JsonExtensions::GetInt(j, "n", 0), 42);
    // Whole numbers written as text are read as well, so "-7" gives -7.
    EXPECT_EQ(JsonExtensions::GetInt(j, "ns", 0), -7);
    EXPECT_EQ(JsonExtensions::GetInt(j, "z", 9), 9);
    EXPECT_EQ(JsonExtensions::GetInt(j, "gone", 9), 9);
    // The default is only for null or missing values. One that is present but isn't a whole
    // number, such as "4x" or 1.5, throws.
    EXPECT_THROW(JsonExtensions::GetInt(j, "bad", 0), FormatException);
    EXPECT_THROW(JsonExtensions::GetInt(j, "f", 0), FormatException);
    EXPECT_THROW(JsonExtensions::GetInt(j, "s", 0), FormatException);
    auto list = JsonExtensions::GetDictionaryList(j, "list");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["a"], 2);
    // A missing list reads as empty, but a value of the wrong type throws, and the single 3 in
    // "mixed" is enough to reject that whole list.
    EXPECT_TRUE(JsonExtensions::GetDictionaryList(j, "gone").empty());
    EXPECT_THROW(JsonExtensions::GetDictionaryList(j, "mixed"), InvalidCastException);
    EXPECT_THROW(JsonExtensions::GetDictionaryList(j, "obj"), InvalidCastException);
    EXPECT_THROW(JsonExtensions::GetDictionaryList(j, "s"), InvalidCastException);
}

}  // namespace
