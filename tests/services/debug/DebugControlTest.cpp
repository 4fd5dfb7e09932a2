/*
 * Checks what the debug reporter sends, to whom, and what it tells its caller. A loopback server
 * parses each posted form into a Posted record, which the tests compare field by field with the
 * expected names and values. Reports run asynchronously: a test starts one, steps the world until
 * a callback, a log line or a record appears, and then looks at the recorded requests. The server
 * handler and the test run on different threads and meet in the list of records, which is guarded
 * by a mutex. The on/off switch, the settings and the navigation history are shared between tests,
 * so they are set or cleared around their use.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/LoopbackHttpServer.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Png.h"
#include "engine/storage/PrefStore.h"
#include "core/time/TimeUtil.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "runtime/cipher/CipherSettings.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "services/debug/DebugControl.h"
#include "services/debug/DebugReportSettings.h"
#include "ui/capture/ScreenShotMaker.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/navigation/UIPanelController.h"

using namespace std::chrono_literals;
using Tavix::DebugControl;

namespace {

// The fields of a full report in the order they are sent. Tests compare the whole list, so a field
// added to, removed from or moved within the report has to change here too. The data, history and
// screen fields are not listed because they depend on the report; each test appends those it
// expects.
const std::vector<std::string> kReportKeys = {
    "game_id",     "uid",          "aid",          "sdl_version", "gnu_build_id", "platform", "identifier",
    "installer_name", "product_name", "version",   "install_mode", "sandbox_type", "app_id",  "app_name",
    "app_ver",     "country",      "sys_language", "usr_language", "currency",    "timezone", "time"};

// One posted form as the server received it, read from the raw body in its order.
struct Posted {
    // One form field or file. A plain field has an empty fileName, which is how Field tells the
    // two apart.
    struct Part {
        std::string name, fileName, contentType, content;
    };
    std::string contentType;
    std::string body;  // raw, or for multipart every part's content
    std::vector<Part> parts;

    // Keeps order and duplicates, so a field sent twice or in the wrong place makes a comparison
    // fail.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& p : parts) keys.push_back(p.name);
        return keys;
    }
    // Gives the first part of that name, or null. The pointer leads into parts, so it holds only
    // while this Posted lives and its parts stay unchanged.
    const Part* Find(const std::string& name) const {
        for (const auto& p : parts)
            if (p.name == name) return &p;
        return nullptr;
    }
    // Empty when the part is missing or is a file, so an uploaded picture is never taken for text.
    // Callers that dereference the result directly rely on the field being there.
    std::optional<std::string> Field(const std::string& name) const {
        const Part* p = Find(name);
        return p && p->fileName.empty() ? std::optional<std::string>(p->content) : std::nullopt;
    }
};

// A url-encoded body's fields in order.
std::vector<Posted::Part> ParseUrlEncoded(const std::string& body) {
    std::vector<Posted::Part> parts;
    // For "a=1&b" the first round ends at the ampersand and yields a with "1"; the second finds no
    // further ampersand, takes the rest and yields b with an empty value. An empty body yields no
    // parts.
    for (size_t start = 0; start < body.size();) {
        size_t amp = body.find('&', start);
        if (amp == std::string::npos) amp = body.size();
        const std::string pair = body.substr(start, amp - start);
        const size_t eq = pair.find('=');
        // The split comes before the decoding, so an escaped "=" or "&" inside a value does not
        // cut it. The true argument also turns "+" into a space.
        parts.push_back({httplib::detail::decode_url(pair.substr(0, eq), true), "", "",
                         eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true)});
        start = amp + 1;
    }
    return parts;
}

// Whether the text is one or more characters all drawn from the set.
bool AllOf(const std::string& text, const std::string& set) {
    return !text.empty() && text.find_first_not_of(set) == std::string::npos;
}

// Gives each test a running server, a world, a display without output and one reporter pointed at
// the server. Tests steer the server through the reply members and read back what arrived through
// posted().
class DebugControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        // Reports are sent only while this switch is installed and returns true.
        DebugControl::useDebugControls = [] { return true; };
        server_.server().Post("/_upload.php", [this](const httplib::Request& req, httplib::Response& res,
                                                     const httplib::ContentReader& reader) {
            Posted got{req.get_header_value("Content-Type"), {}, {}};
            if (req.is_multipart_form_data()) {
                reader(
                    [&](const httplib::MultipartFormData& part) {
                        // Called once at the head of each part; the content callback below then
                        // fills the part added last.
                        got.parts.push_back({part.name, part.filename, part.content_type, ""});
                        return true;
                    },
                    [&](const char* data, size_t size) {
                        // Content may come in several pieces, so it is appended rather than
                        // assigned.
                        got.parts.back().content.append(data, size);
                        // Collects the contents of all parts in one string, so a test can search
                        // the whole form for a text that must not be in it.
                        got.body.append(data, size);
                        return true;
                    });
            } else {
                reader([&](const char* data, size_t size) {
                    got.body.append(data, size);
                    return true;
                });
                got.parts = ParseUrlEncoded(got.body);
            }
            {
                // This runs on a server thread. The lock ends with the block, before the reply
                // delay, so the test can read the records while a reply is being held back.
                std::lock_guard lock(mutex_);
                posted_.push_back(std::move(got));
            }
            // The request is already recorded here, so a test can see it arrive before its answer
            // goes out.
            std::this_thread::sleep_for(replyDelay_);
            res.status = status_;
            res.set_content(replyBody_, "text/plain");
        });
        server_.Start();
        world_ = std::make_unique<Engine::World>();
        display_ = std::make_unique<Engine::Display>(Engine::DisplayOptions{Engine::DisplayBackend::Null, 540, 960});
        control_ = Engine::GameObject::Create("Debug")->AddComponent<DebugControl>();
        control_->gameId = "merge-crates";
        control_->url = server_.Url("/_upload.php");
    }
    void TearDown() override {
        // The component belongs to the world, so the pointer is dropped before the world goes.
        control_ = nullptr;
        display_.reset();
        world_.reset();
        // The handler uses members that are declared after server_ and therefore destroyed before
        // it, so the server is stopped while they still exist.
        server_.Stop();
        // The switch is static and would otherwise stay on for tests that follow.
        DebugControl::useDebugControls = nullptr;
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    }

    // The limit is real time, not world time. The condition is tested before the clock, so one
    // that already holds returns true without a step.
    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world_->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Sends a report and waits for the server to have seen it and the callback (if any) to run.
    std::optional<bool> ReportAndWait(const std::string& data, bool withScreen = false) {
        // Three outcomes: true for a reply with text, false for an empty reply, and no value if
        // the callback did not run within the time limit. The last is why the result of StepUntil
        // can be ignored.
        std::optional<bool> answered;
        control_->Report(data, withScreen, [&](bool a) { answered = a; });
        StepUntil([&] { return answered.has_value(); });
        return answered;
    }
    // Returns a copy taken under the lock, so callers can go through it while the server goes on
    // recording.
    std::vector<Posted> posted() {
        std::lock_guard lock(mutex_);
        return posted_;
    }
    // Expects exactly one request since the test began. With none it returns an empty Posted, so
    // the checks that follow fail instead of reading past the end.
    Posted OnlyRequest() {
        auto all = posted();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? Posted{} : all.back();
    }

    LoopbackHttpServer server_;
    std::string replyBody_ = "ok";
    int status_ = 200;
    std::chrono::milliseconds replyDelay_{0};
    std::mutex mutex_;
    // Filled by the server thread and guarded by mutex_; read it through posted().
    std::vector<Posted> posted_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::Display> display_;
    DebugControl* control_ = nullptr;
};

}  // namespace

TEST_F(DebugControlTest, ReportCarriesTheFactsInOrderAndNoSecret) {
    // Taken before sending, so that the time field can be held between this moment and the one
    // after the reply.
    const int64_t before = Tavix::TimeUtil::GetTimeStamp();
    ASSERT_EQ(ReportAndWait("the crate flickered"), true);
    auto s = OnlyRequest();
    EXPECT_EQ(server_.Count("/_upload.php"), 1);
    // A multipart form even without a screenshot.
    EXPECT_EQ(s.contentType.rfind("multipart/form-data; boundary=", 0), 0u) << s.contentType;

    std::vector<std::string> expected = kReportKeys;
    expected.push_back("data");
    EXPECT_EQ(s.Keys(), expected) << "no navigator: no history fields";
    EXPECT_EQ(s.Field("game_id"), "merge-crates");
    EXPECT_EQ(s.Field("uid"), Tavix::DeviceUtil::GetUniqueIdentifier());
    EXPECT_EQ(s.Field("platform"), "Linux");
    EXPECT_EQ(s.Field("app_id"), Tavix::DeviceUtil::GetApplicationID());
    EXPECT_EQ(s.Field("data"), "the crate flickered");
    const std::string sdl = *s.Field("sdl_version");
    // Three dot-separated numbers, such as 2.0.0.
    EXPECT_TRUE(AllOf(sdl, "0123456789.") && std::count(sdl.begin(), sdl.end(), '.') == 2) << sdl;
    const std::string buildId = *s.Field("gnu_build_id");
    // Lower-case hex digits, at least 16 of them, which is 8 bytes.
    EXPECT_TRUE(AllOf(buildId, "0123456789abcdef") && buildId.size() >= 16) << buildId;
    const int64_t sent = std::stoll(*s.Field("time"));
    EXPECT_GE(sent, before);
    EXPECT_LE(sent, Tavix::TimeUtil::GetTimeStamp());

    const auto* cipher = Tavix::CipherSettings::instance();
    for (const std::string& secret :
         {cipher->aesKey, cipher->aesIV, cipher->privateText, Tavix::EncryptedPlayerPrefs::PRIVATE_KEY()}) {
        // An empty text is found at position 0 of any body, so the search below would say nothing
        // about a secret with no content.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(s.body.find(secret), std::string::npos);
    }
}

TEST_F(DebugControlTest, ReportWithANavigatorCarriesTheScreenHistory) {
    // The history is shared by all tests and must not carry screens from an earlier one.
    Tavix::UINavigationController::GetNavigationHistory().Clear();
    Engine::GameObject* uiRoot = Engine::GameObject::Create("UIRoot");
    // The tree is put together while inactive and switched on once complete, so the navigator
    // meets the Lobby panel already in place.
    uiRoot->SetActive(false);
    uiRoot->AddComponent<Engine::UIRoot>();
    uiRoot->AddComponent<Tavix::UINavigationController>();
    Engine::GameObject* root = Engine::GameObject::Create("Lobby");
    root->transform()->SetParent(uiRoot->transform());
    root->AddComponent<Engine::UIPanel>();
    root->AddComponent<Tavix::UIPanelController>();
    uiRoot->SetActive(true);
    ASSERT_NE(Tavix::UINavigationController::instance(), nullptr);

    ASSERT_EQ(ReportAndWait("with history"), true);
    auto s = OnlyRequest();
    auto keys = s.Keys();
    // The 21 common fields, three history fields and the data field make 25.
    ASSERT_EQ(keys.size(), kReportKeys.size() + 4);
    EXPECT_EQ(std::vector<std::string>(keys.end() - 4, keys.end()),
              (std::vector<std::string>{"history_ui_nav", "history_ui_scene", "history_ui_panel", "data"}));
    EXPECT_NE(s.Field("history_ui_nav")->find("PNL:+$Lobby"), std::string::npos) << *s.Field("history_ui_nav");
}

TEST_F(DebugControlTest, ScreenshotGoesAsADecodablePngPart) {
    Engine::GameObject* capture = Engine::GameObject::Create("Capture");
    auto* maker = capture->AddComponent<Tavix::ScreenShotMaker>();
    // Without a camera the tool is not usable: the report goes without a picture.
    control_->SetCaptureTool(maker);
    ASSERT_EQ(ReportAndWait("no camera", true), true);
    // OnlyRequest also proves that the report itself was still sent, once.
    EXPECT_EQ(OnlyRequest().Find("screen"), nullptr);

    maker->cameras.emplace_back(capture->AddComponent<Engine::Camera>());
    maker->crop = Tavix::ScreenShotOption{1, 1, Tavix::AnchorHorizontal::Left, 0, Tavix::AnchorVertical::Top, 0};
    // The file name carries a time stamp, which must not be earlier than this.
    const int64_t before = Tavix::TimeUtil::GetTimeStamp();
    ASSERT_EQ(ReportAndWait("with picture", true), true);
    auto all = posted();
    ASSERT_EQ(all.size(), 2u);
    const Posted& s = all.back();
    EXPECT_EQ(s.contentType.rfind("multipart/form-data; boundary=", 0), 0u) << s.contentType;
    ASSERT_NE(s.Find("screen"), nullptr);
    const auto& part = *s.Find("screen");
    EXPECT_EQ(part.contentType, "image/png");
    const std::string prefix = "screen_", suffix = ".png";
    // Strictly longer than prefix and suffix together, so at least one character is left for the
    // stamp and the substr calls below stay in range.
    ASSERT_GT(part.fileName.size(), prefix.size() + suffix.size());
    EXPECT_EQ(part.fileName.substr(0, prefix.size()), prefix);
    EXPECT_EQ(part.fileName.substr(part.fileName.size() - suffix.size()), suffix);
    // For "screen_123.png", 14 characters less 7 and 4 leave the 3 characters "123".
    const std::string stamp = part.fileName.substr(prefix.size(), part.fileName.size() - prefix.size() - suffix.size());
    ASSERT_TRUE(AllOf(stamp, "0123456789")) << part.fileName;
    EXPECT_GE(std::stoll(stamp), before);
    // Decoding the received bytes shows that the picture came through the form undamaged, not just
    // that something was attached.
    Engine::Image picture = Engine::Png::Decode(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(part.content.data()), part.content.size()));
    EXPECT_EQ(picture.width(), maker->size);
    EXPECT_GT(picture.height(), 0);
    EXPECT_EQ(s.Field("data"), "with picture");
    ASSERT_FALSE(s.Keys().empty());
    // With a picture, data is no longer the last field; the file follows it.
    EXPECT_EQ(s.Keys().back(), "screen");
    EXPECT_EQ(maker->lastScreenShot, nullptr) << "the tool's picture is let go once sent";
}

TEST_F(DebugControlTest, CallbackTellsAnEmptyReplyAndFailuresAreOnlyLogged) {
    replyBody_.clear();
    // The report was delivered, so the callback does run, but with false because the reply had no
    // text.
    EXPECT_EQ(ReportAndWait("empty"), false);

    Engine::LogCapture log;
    status_ = 500;
    replyBody_ = "broken";
    bool called = false;
    control_->Report("failing", false, [&](bool) { called = true; });
    // A failed delivery makes no callback, so the log line is the only sign that the attempt is
    // over.
    ASSERT_TRUE(StepUntil([&] { return log.Has("report not delivered"); }));
    EXPECT_FALSE(called);

    // A component destroyed while its upload runs never calls back.
    status_ = 200;
    replyDelay_ = 300ms;
    control_->Report("late", false, [&](bool) { called = true; });
    // One step gets the upload going before its component is destroyed.
    world_->Step(1.0f / 60.0f);
    Engine::Destroy(control_->gameObject());
    control_ = nullptr;
    // Longer than the 300 ms reply delay, so the answer has come in by now; the steps after it
    // give a late callback its chance to run.
    std::this_thread::sleep_for(400ms);
    world_->Steps(30);
    EXPECT_FALSE(called);
}

TEST_F(DebugControlTest, LogReportsPostTheTypeLetterAndWriteTheLog) {
    Engine::LogCapture log;
    DebugControl::Log("hello");
    DebugControl::LogWarning("careful");
    DebugControl::LogError("broken");
    // These calls take no callback, so the wait is for the third record on the server.
    ASSERT_TRUE(StepUntil([&] { return posted().size() == 3; }));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "hello"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "careful"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "broken"), 1);

    std::vector<std::string> data;
    for (const Posted& s : posted()) {
        // Log reports use this short form of six fields rather than the full list of facts.
        EXPECT_EQ(s.Keys(), (std::vector<std::string>{"_SL_", "game_id", "uid", "aid", "time", "data"}));
        EXPECT_EQ(s.Field("_SL_"), "1");
        data.push_back(*s.Field("data"));
    }
    // The three uploads may arrive in any order, so they are sorted before the comparison.
    std::sort(data.begin(), data.end());
    EXPECT_EQ(data, (std::vector<std::string>{"E: broken", "L: hello", "W: careful"}));
}

TEST_F(DebugControlTest, NothingLeavesWithoutDebugControlsOrToAPlainWebAddress) {
    bool called = false;
    DebugControl::useDebugControls = [] { return false; };
    // The address still points at the test server, so a report that slipped through would show up
    // in posted().
    control_->Report("off", false, [&](bool) { called = true; });
    DebugControl::Log("off too");
    DebugControl::useDebugControls = nullptr;
    control_->Report("no switch installed", false, [&](bool) { called = true; });

    DebugControl::useDebugControls = [] { return true; };
    control_->url = "http://reports.example.com/_upload.php";
    control_->Report("plain web", false, [&](bool) { called = true; });
    // Time for a wrongly sent request to arrive, then steps for a wrongly made callback to run.
    std::this_thread::sleep_for(100ms);
    world_->Steps(30);
    EXPECT_TRUE(posted().empty());
    EXPECT_FALSE(called);

    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://reports.example.com/_upload.php", true},
        {"HTTPS://Reports.Example.com:8443/_upload.php", true},
        {"http://127.0.0.1:8080/_upload.php", true},
        {"http://localhost/_upload.php", true},
        {"http://[::1]:81/_upload.php", true},
        {"http://reports.example.com/_upload.php", false},
        {"http://127.0.0.1.example.com/_upload.php", false},
        {"http://user:pw@127.0.0.1/_upload.php", false},
        {"ftp://reports.example.com/_upload.php", false},
        {"file:///etc/passwd", false},
        {"reports.example.com/_upload.php", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DebugControl::IsAllowedAddress(c.url), c.allowed) << c.url;

    // The report address comes from the settings when the scene leaves it empty.
    Tavix::DebugReportSettings::instance()->server = "https://reports.example.com/";
    // The address is filled in while the component is being added: the server setting, which ends
    // in a slash, followed by "_upload.php".
    auto* fromSettings = Engine::GameObject::Create("Debug2")->AddComponent<DebugControl>();
    EXPECT_EQ(fromSettings->url, "https://reports.example.com/_upload.php");
    // The component added last takes over as the shared instance.
    EXPECT_EQ(DebugControl::instance(), fromSettings);
    Tavix::DebugReportSettings::instance()->server.clear();
}
