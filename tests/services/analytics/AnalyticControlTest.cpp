/*
 * Checks what AnalyticControl writes for each tracking call by reading back the JSON lines the
 * analytics layer produced. SetUp initialises it with a key; a test then makes a call, fetches the
 * lines with NewLines and compares kind, name and parameters. The other tests cover caller-owned
 * dictionaries, failures reported through AnalyticControlHook before and after set-up, a missing
 * key, and when a country may be attached. Locale, stored consent and the hook outlast a single
 * call, so the tests that touch them set them explicitly.
 */
#include <cstdlib>
#include <functional>

#include "AnalyticsLines.h"
#include "core/errors/ArgumentExceptions.h"
#include "core/text/Culture.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/files/AnalyticControlHook.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "services/analytics/AnalyticControl.h"

using Tavix::AnalyticControl;

namespace {

// Two frames in the runtime's trace format. The reports keep the file name, line, type and method
// of each, so the first becomes "<Store.cs, L42> Game.Store:: Save"; the directory, argument list
// and offset are dropped.
const char* kTrace =
    "Game.Store.Save (System.String path) [0x0001] in /src/Game/Store.cs:42\n"
    "Game.Boot.Run () [0x0002] in /src/Game/Boot.cs:7";

class AnalyticControlTest : public AnalyticsLinesTest {
protected:
    // The base set-up has to come first, as Init here already works with what it prepares.
    void SetUp() override {
        AnalyticsLinesTest::SetUp();
        AnalyticControl::Init({{"API_KEY", "ABCDEFGHIJ0123456789"}});
    }
};

// One row of the table: a call and the single line it must produce.
struct Case {
    const char* what;
    std::function<void()> call;
    // Expected kind, event name or error id, and parameters as ordered JSON text.
    const char* kind;
    // For an error this is compared with the line's id, for an event with its name.
    const char* name;
    // Compared as text, so the order of the keys is part of the expectation, and numbers appear as
    // strings, such as "amount":"-2".
    const char* params;
};

TEST_F(AnalyticControlTest, EachOperationSendsItsNamedEventWithParametersInOrder) {
    // Several rows pin down small differences between similar calls. An empty optional text, such
    // as a description, platform or place, leaves its key out instead of sending "". Tutorial
    // start and end share both event and cid, TUTO_SE_2, and differ in success, 0 against 1, while
    // playing start sends no success at all and playing end uses another event, GAME_CLEAR.
    const Case cases[] = {
        {"client error, empty desc", [] { AnalyticControl::TrackClientError("E1", "Load", ""); }, "error",
         "ERROR_CLIENT", R"({"cid":"E1","where":"Load"})"},
        {"server error keeps its stored spelling", [] { AnalyticControl::TrackServerError("500", "Req", "boom"); },
         "error", "ERROR_SEREVR", R"({"cid":"500","where":"Req","description":"boom"})"},
        {"custom exception", [] { AnalyticControl::RecordCustomException("IOException", "Disk full", kTrace); },
         "error", "ERROR_CLIENT",
         R"({"cid":"CUSTOM_EXCEPTION","where":"IOException: Disk full","description":"<Store.cs, L42> Game.Store:: Save\n<Boot.cs, L7> Game.Boot:: Run\n"})"},
        {"custom exception, no frame recognised",
         [] { AnalyticControl::RecordCustomException("IOException", "Disk full", "garbage"); }, "error",
         "ERROR_CLIENT", R"({"cid":"CUSTOM_EXCEPTION","where":"IOException: Disk full"})"},
        {"custom exception, captured trace",
         [] { AnalyticControl::RecordCustomException("E", "r", Tavix::StackTrace(kTrace)); }, "error",
         "ERROR_CLIENT",
         R"({"cid":"CUSTOM_EXCEPTION","where":"E: r","description":"<Store.cs, L42> Game.Store:: Save\n<Boot.cs, L7> Game.Boot:: Run\n"})"},
        {"login without platform", [] { AnalyticControl::TrackLogin("u7", ""); }, "event", "LOGIN",
         R"({"user_id":"u7"})"},
        {"login", [] { AnalyticControl::TrackLogin("u7", "gp"); }, "event", "LOGIN",
         R"({"user_id":"u7","platform":"gp"})"},
        {"view", [] { AnalyticControl::TrackView("shop", "x"); }, "event", "PAGE_VIEW", R"({"cid":"shop","extra":"x"})"},
        {"promotion click", [] { AnalyticControl::TrackPromotionClickDownload("app.a"); }, "event", "PROMOTION_CLICK",
         R"({"cid":"app.a"})"},
        {"promotion installed", [] { AnalyticControl::TrackPromotionInstalled("app.b"); }, "event",
         "PROMOTION_INSTALLED", R"({"cid":"app.b"})"},
        {"social", [] { AnalyticControl::TrackSocial("share", -2); }, "event", "SOCIAL",
         R"({"cid":"share","amount":"-2"})"},
        {"watch", [] { AnalyticControl::TrackWatchAds("shop"); }, "event", "WATCH", R"({"cid":"shop"})"},
        {"watch complete", [] { AnalyticControl::TrackWatchAdsComplete("shop"); }, "event", "WATCH_COMPLETE",
         R"({"cid":"shop"})"},
        {"buy", [] { AnalyticControl::TrackBuy("coin", 5, "shop"); }, "event", "BUY",
         R"({"cid":"coin","where":"shop","amount":"5"})"},
        {"buy complete", [] { AnalyticControl::TrackBuyComplete("coin", 5, ""); }, "event", "BUY_COMPLETE",
         R"({"cid":"coin","success":"1","amount":"5"})"},
        {"use", [] { AnalyticControl::TrackUse("bomb", 1, ""); }, "event", "USE",
         R"({"cid":"bomb","success":"1","amount":"1"})"},
        {"tutorial", [] { AnalyticControl::TrackTutorial(4); }, "event", "TUTORIAL_COMPLETE",
         R"({"cid":"TUTO_4","success":"1"})"},
        {"tutorial start", [] { AnalyticControl::TrackTutorialStart(2); }, "event", "TUTORIAL_COMPLETE",
         R"({"cid":"TUTO_SE_2","success":"0"})"},
        {"tutorial end", [] { AnalyticControl::TrackTutorialEnd(2); }, "event", "TUTORIAL_COMPLETE",
         R"({"cid":"TUTO_SE_2","success":"1"})"},
        {"playing", [] { AnalyticControl::TrackPlaying(3); }, "event", "GAME_PLAYING",
         R"({"cid":"PLAYING_3","success":"1"})"},
        {"playing start", [] { AnalyticControl::TrackPlayingStart(3); }, "event", "GAME_PLAYING",
         R"({"cid":"PLAYING_3"})"},
        {"playing end", [] { AnalyticControl::TrackPlayingEnd(3, 12.5f, false); }, "event", "GAME_CLEAR",
         R"({"cid":"PLAYING_3","success":"0","score":"12.50"})"},
        {"playing end, decimal comma",
         [] {
             // The score follows the current culture, so 12.5 is sent as "12,50" here and as
             // "12.50" in the row before. The scope is local to the lambda and ends before the
             // next row runs.
             Tavix::Culture::Scope comma({".", ",", "-"});
             AnalyticControl::TrackPlayingEnd(3, 12.5f, true);
         },
         "event", "GAME_CLEAR", R"({"cid":"PLAYING_3","success":"1","score":"12,50"})"},
        {"custom event", [] { AnalyticControl::TrackCustomEvent("HELLO"); }, "event", "HELLO", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.call();
        // Fetching after each call ties the line to its row. The size is asserted, not just
        // expected, because the checks below read lines[0].
        auto lines = NewLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["kind"], c.kind);
        if (std::string(c.kind) == "error") {
            EXPECT_EQ(lines[0]["id"], c.name);
            // An error repeats two parameters at the top level: the message is the cid and the
            // class is the where. For the first row these are "E1" and "Load".
            EXPECT_EQ(lines[0]["message"], lines[0]["params"]["cid"]);
            EXPECT_EQ(lines[0]["class"], lines[0]["params"]["where"]);
        } else {
            EXPECT_EQ(lines[0]["name"], c.name);
        }
        // Comparing the dumped text makes a changed key order fail, as well as a changed value.
        EXPECT_EQ(lines[0]["params"].dump(), c.params);
    }
}

// A string dictionary passed by pointer is altered for the caller: "cid" goes from "other" to
// "shop" and keeps its place ahead of "k". Keys that were not there are added after the caller's
// own, so "x" comes before "cid", "success" and "score". A custom event keeps the caller's order,
// "b" before "a", unsorted.
TEST_F(AnalyticControlTest, CallerDictionaryIsChangedInPlaceAndObjectFormsSendNothing) {
    AnalyticControl::StringDictionary params{{"cid", "other"}, {"k", "v"}};
    AnalyticControl::TrackWatchAds("shop", &params);
    EXPECT_EQ(*params.Find("cid"), "shop");
    AnalyticControl::StringDictionary end{{"x", "1"}};
    AnalyticControl::TrackPlayingEnd(1, 0.f, true, &end);
    AnalyticControl::StringDictionary custom{{"b", "2"}, {"a", "1"}};
    AnalyticControl::TrackCustomEvent("MINE", &custom);

    AnalyticControl::ObjectDictionary objects{{"n", 1}};
    AnalyticControl::TrackCustomEvent("OBJ", &objects);
    AnalyticControl::TrackWatchAds("v", &objects);
    AnalyticControl::TrackWatchAdsComplete("v", &objects);
    AnalyticControl::TrackPlayingEnd(1, 1.f, true, &objects);

    auto lines = NewLines();
    // Seven calls were made but three lines are expected, one for each string dictionary; the four
    // calls with an object dictionary add none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["params"].dump(), R"({"cid":"shop","k":"v"})");
    EXPECT_EQ(lines[1]["params"].dump(), R"({"x":"1","cid":"PLAYING_1","success":"1","score":"0.00"})");
    EXPECT_EQ(lines[2]["params"].dump(), R"({"b":"2","a":"1"})");
}

TEST_F(AnalyticControlTest, FileLayerFailuresReachAnalyticsIncludingThoseKeptBeforeSetUp) {
    // SetUp has already initialised analytics, so the SDK is shut down and the hook removed to get
    // back to the state before set-up. The "early" failure then has no receiver and is kept until
    // the Init below hands it on.
    Engine::AnalyticsSdk::Shutdown();
    Tavix::AnalyticControlHook::Install(nullptr);
    Tavix::AnalyticControlHook::RecordCustomException("IOException", "early", "");
    AnalyticControl::Init({{"API_KEY", "K"}});
    // With the hook installed this one goes straight through. The exception's type name and
    // message form the where, in the same "type: message" shape as the custom record.
    Tavix::AnalyticControlHook::RecordException(std::runtime_error("late"));
    auto lines = NewLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"]["where"], "IOException: early");
    EXPECT_EQ(lines[1]["params"]["where"], "std::runtime_error: late");
    // Nothing may stay in the kept list after delivery, or a later Init could send it a second
    // time.
    EXPECT_TRUE(Tavix::AnalyticControlHook::kept().empty());
}

// The dictionary has an entry, but not API_KEY, and that must throw instead of starting without a
// key.
TEST_F(AnalyticControlTest, InitWithoutKeyIsAProgrammingError) {
    EXPECT_THROW(AnalyticControl::Init({{"OTHER", "x"}}), Tavix::ArgumentException);
}

TEST_F(AnalyticControlTest, LocationIsReportedOnlyWithConsentInTheConsentRegion) {
    // Inside the consent region the country is attached only for a stored 1; no answer and a
    // stored 0 both leave it out. Outside it, as in the en_US row, no answer is needed.
    struct Env {
        const char* locale;
        int consent;  // -1: never answered
        const char* country;  // expected, or "" for none
    } cases[] = {{"de_DE.UTF-8", -1, ""}, {"de_DE.UTF-8", 0, ""}, {"de_DE.UTF-8", 1, "DE"}, {"en_US.UTF-8", -1, "US"}};
    const char* saved = std::getenv("LC_ALL");
    // The text is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable. The pointer is still tested for null at the end, to tell an unset
    // variable from an empty one.
    std::string savedText = saved ? saved : "";
    for (const Env& e : cases) {
        SCOPED_TRACE(std::string(e.locale) + " consent " + std::to_string(e.consent));
        ::setenv("LC_ALL", e.locale, 1);
        // The country has to be determined again after each change of LC_ALL, before the consent
        // is applied.
        Tavix::DeviceUtil::GetCountryCode(true);
        // A row with -1 removes the key, since the answer stored by an earlier row would otherwise
        // remain: the en_US row follows one that stored 1.
        if (e.consent >= 0) Tavix::EncryptedPlayerPrefs::SetInt("_GDPR_CONSENT", e.consent);
        else Tavix::EncryptedPlayerPrefs::DeleteKey("_GDPR_CONSENT");
        // Comes after both the locale and the stored answer are in place, as it decides from them.
        // The custom event that follows has no meaning of its own; it produces a line to look at.
        AnalyticControl::ApplyLocationConsent();
        AnalyticControl::TrackCustomEvent("X");
        auto lines = NewLines();
        ASSERT_EQ(lines.size(), 1u);
        // Without consent the field must be absent altogether, not present with an empty value.
        if (*e.country) EXPECT_EQ(lines[0]["country"], e.country);
        else EXPECT_FALSE(lines[0].contains("country"));
    }
    // The variable belongs to the process, so it is put back, or removed if it was unset, and the
    // country is read once more so that later tests don't see the last row's locale.
    if (saved) ::setenv("LC_ALL", savedText.c_str(), 1);
    else ::unsetenv("LC_ALL");
    Tavix::DeviceUtil::GetCountryCode(true);
}

}  // namespace
