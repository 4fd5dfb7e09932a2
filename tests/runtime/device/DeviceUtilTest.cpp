/*
 * Checks DeviceUtil's stack trace condensing, its region and language answers, its store links and
 * its desktop device answers. Much of what it reads is state of the whole process: the
 * environment, cached locale values, the application's identity, the URL handler and the
 * reachability override. The tests therefore set that state first, force a fresh read where a
 * cached answer would hide the change, and undo several of the settings afterwards. The locale and
 * store groups do their shared setup in fixtures.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/device/AppInfo.h"
#include "engine/device/Network.h"
#include "engine/device/UrlLauncher.h"
#include "engine/storage/files_temp_dir.h"
#include "runtime/device/DeviceUtil.h"

using Tavix::DeviceUtil;

namespace {

TEST(DeviceUtilStackTrace, FrameWithFileInfoCondensesToOneLine) {
    EXPECT_EQ(DeviceUtil::ParseStackTraceToString("  at Foo.Bar.Baz (System.Int32 x) [0x00001] in /src/Foo/Bar.cs:42"),
              "<Bar.cs, L42> Foo.Bar:: Baz\n");
}

TEST(DeviceUtilStackTrace, TraceKeepsRecognisedFramesInOrder) {
    // Once the first line is a frame, later lines that are not, such as the blank one and the
    // inner exception marker, are skipped. The Windows path is cut at its backslashes, and an
    // unknown file name gives way to the class name.
    const std::string trace =
        "  at Game.Board.Merge (Piece a, Piece b) [0x0001c] in /build/Game/Board.cs:118\n"
        "\n"
        "  at Game.Turn.Step () [0x00000] in C:\\src\\Game\\Turn.cs:7\n"
        "  --- End of inner exception stack trace ---\n"
        "  at Game.Turn.Run () [0x00000] in /x/<filename unknown>:0\n";
    EXPECT_EQ(DeviceUtil::ParseStackTraceToString(trace),
              "<Board.cs, L118> Game.Board:: Merge\n"
              "<Turn.cs, L7> Game.Turn:: Step\n"
              "<Game.Turn, L0> Game.Turn:: Run\n");
    auto frames = DeviceUtil::ParseStackTrace(trace);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], (DeviceUtil::StackFrame{{"class", "Game.Board"}, {"method", "Merge"},
                                                 {"file", "Board.cs"}, {"line", "118"}}));
}

// With no file to show, the class name takes its place and the line is 0. The space before the
// parameter list is optional, as "Qux.Quux()" shows.
TEST(DeviceUtilStackTrace, FramesWithoutFileInfoUseTheClassAndLineZero) {
    EXPECT_EQ(DeviceUtil::ParseStackTraceToString("Foo.Bar.Baz (System.Int32 x)\nQux.Quux()\n"),
              "<Foo.Bar, L0> Foo.Bar:: Baz\n<Qux, L0> Qux:: Quux\n");
}

TEST(DeviceUtilStackTrace, UnrecognisedFirstLineGivesNothing) {
    // The first line decides: the second and third texts hold a valid frame further down, yet
    // yield nothing. The last text checks that a very long line without a match also ends in an
    // empty result.
    for (const std::string& trace :
         {std::string(""), std::string("NullReferenceException: oops\n  at A.B.C () in /f.cs:1"),
          std::string("\n  at A.B.C () in /f.cs:1"), std::string(100000, '(')}) {
        // The failure message is cut to 40 characters so that it never prints the 100000-character
        // case.
        EXPECT_EQ(DeviceUtil::ParseStackTraceToString(trace), "") << trace.substr(0, 40);
    }
    EXPECT_FALSE(DeviceUtil::ParseFrameString(DeviceUtil::FrameRegexWithFileInfo, "no frame here"));
}

TEST(DeviceUtilRegions, ConsentListHas133DistinctCodes) {
    // A set drops repeats, so its size counts different codes rather than entries in the list.
    std::set<std::string_view> distinct(DeviceUtil::gdprCountryCodes.begin(), DeviceUtil::gdprCountryCodes.end());
    EXPECT_EQ(distinct.size(), 133u);
    for (auto code : distinct) {
        ASSERT_EQ(code.size(), 2u);
        // isupper is defined only for unsigned char values and EOF, hence the casts.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(code[0])) && std::isupper(static_cast<unsigned char>(code[1])));
    }
    EXPECT_EQ(DeviceUtil::gdprCountryCodes.front(), "AD");
    EXPECT_EQ(DeviceUtil::gdprCountryCodes.back(), "ZW");
}

// The locale comes from the environment; each case sets LC_ALL and rereads.
class DeviceUtilLocale : public ::testing::Test {
protected:
    void Use(const char* locale) {
        setenv("LC_ALL", locale, 1);
        // The forced read replaces the cached country; without it a case would be judged by the
        // locale of the case before.
        DeviceUtil::GetCountryCode(true);
    }
    // LC_ALL overrides the other locale variables, so the machine's own settings do not matter.
    // The fixture is built anew for each test, which therefore starts from "C".
    FilesScopedEnv all{"LC_ALL", "C"};
};

TEST_F(DeviceUtilLocale, ConsentRegionAndChina) {
    struct Case {
        const char* locale;
        bool gdpr;
        bool china;
    };
    // "C" names no country, so it belongs to neither group. China is told apart from the consent
    // region: zh_CN sets only the second flag.
    for (const Case& c : std::vector<Case>{{"de_DE.UTF-8", true, false}, {"en_GB.UTF-8", true, false},
                                           {"en_US.UTF-8", false, false}, {"ko_KR.UTF-8", false, false},
                                           {"zh_CN.UTF-8", false, true}, {"C", false, false}}) {
        Use(c.locale);
        EXPECT_EQ(DeviceUtil::IsGDPRCountry(), c.gdpr) << c.locale;
        EXPECT_EQ(DeviceUtil::IsChina(), c.china) << c.locale;
    }
}

TEST_F(DeviceUtilLocale, LanguageFoldsChineseByRegionAndKeepsOthersPlain) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // For Chinese the region picks the script: TW, HK and MO give zh-tw, while CN, SG or no region
    // give zh-cn. Other languages lose region, encoding and modifier, so pt_BR becomes "pt", and
    // "C" falls back to "en".
    for (const Case& c : std::vector<Case>{{"zh_TW.UTF-8", "zh-tw"}, {"zh_HK.UTF-8", "zh-tw"},
                                           {"zh_MO", "zh-tw"}, {"zh_CN.UTF-8", "zh-cn"}, {"zh_SG", "zh-cn"},
                                           {"zh", "zh-cn"}, {"pt_BR.UTF-8", "pt"}, {"de_DE@euro", "de"},
                                           {"C", "en"}}) {
        Use(c.locale);
        EXPECT_EQ(DeviceUtil::GetLanguageCode(true), c.language) << c.locale;
    }
}

TEST(DeviceUtilLanguage, NormalizeFoldsLanguageTexts) {
    struct Case {
        const char* text;
        const char* code;
    };
    // Unlike GetLanguageCode, this keeps a region outside Chinese: pt_BR becomes pt-br. Case and
    // underscores are evened out, Hans and Hant settle the Chinese form, and a subtag with no
    // folding rule, as in zh-yue, stays.
    for (const Case& c : std::vector<Case>{{"zh", "zh-cn"}, {"zh_TW", "zh-tw"}, {"pt_BR", "pt-br"},
                                           {"zh-Hans", "zh-cn"}, {"zh-Hant-HK", "zh-tw"}, {"zh_rCN", "zh-cn"},
                                           {"zh-tTW", "zh-tw"}, {"zh-HK", "zh-tw"}, {"zh-SG", "zh-cn"},
                                           {"zh-yue", "zh-yue"}, {"EN", "en"}}) {
        EXPECT_EQ(DeviceUtil::NormalizeLanguageCode(c.text), c.code) << c.text;
    }
}

TEST_F(DeviceUtilLocale, EmptyCountryIsReadAgainOtherwiseCached) {
    Use("C");
    EXPECT_EQ(DeviceUtil::GetCountryCode(), "");
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    // The empty answer was not kept, so this call reads the environment again without being
    // forced.
    EXPECT_EQ(DeviceUtil::GetCountryCode(), "FR");
    setenv("LC_ALL", "it_IT.UTF-8", 1);
    EXPECT_EQ(DeviceUtil::GetCountryCode(), "FR");
    // LC_ALL already names Italian, yet the answer is "fr": the language belongs to the locale
    // seen at the last country read. The forced country read below therefore moves the language to
    // "it" as well.
    EXPECT_EQ(DeviceUtil::GetLanguageCode(), "fr");
    EXPECT_EQ(DeviceUtil::GetCountryCode(true), "IT");
    EXPECT_EQ(DeviceUtil::GetLanguageCode(), "it");
}

TEST_F(DeviceUtilLocale, TimeZoneAndCurrency) {
    FilesScopedEnv tz("TZ", ":Asia/Seoul");
    // The leading colon is part of the TZ syntax and not of the zone's name, so it is removed.
    EXPECT_EQ(DeviceUtil::GetTimeZoneId(true), "Asia/Seoul");
    EXPECT_EQ(DeviceUtil::GetCurrencyCode(), "");
    DeviceUtil::SetCurrencyCode("KRW");
    // The currency is whatever was last set; asking for a refresh does not discard it.
    EXPECT_EQ(DeviceUtil::GetCurrencyCode(true), "KRW");
    // The value outlives the test, so it is emptied again for the check above to hold when the
    // tests are repeated in one process.
    DeviceUtil::SetCurrencyCode("");
}

class DeviceUtilStore : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppInfo::Set("com.tavix.test", "Test Game", "3.1.4");
        // Records each link in order in place of the real launcher. The lambda holds this
        // fixture's address, so TearDown must remove it before the fixture is destroyed.
        Engine::UrlLauncher::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { Engine::UrlLauncher::SetHandler(nullptr); }
    std::vector<std::string> opened;
};

TEST_F(DeviceUtilStore, MarketLinksEscapeTheIdAndOpenAsOneUrl) {
    EXPECT_EQ(DeviceUtil::GetMarketURL("com.foo.bar_2"), "market://details?id=com.foo.bar_2");
    EXPECT_EQ(DeviceUtil::GetMarketReviewURL("com.foo.bar_2"), DeviceUtil::GetMarketURL("com.foo.bar_2"));
    // Letters, digits, dots and underscores pass unchanged, while "&" and "=" are escaped so that
    // an id cannot add query parameters of its own.
    EXPECT_EQ(DeviceUtil::GetMarketURL("a b&c=d;$(id)"), "market://details?id=a%20b%26c%3Dd%3B%24%28id%29");

    DeviceUtil::OpenMarket("com.x; rm -rf ~");
    // A missing or empty id stands for the running application, whose id SetUp has set to
    // com.tavix.test.
    DeviceUtil::OpenMarket();
    DeviceUtil::OpenMarketForReview("");
    DeviceUtil::OpenMarketForReview("org.other");
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.x%3B%20rm%20-rf%20~",
                                                "market://details?id=com.tavix.test",
                                                "market://details?id=com.tavix.test",
                                                "market://details?id=org.other"}));
}

TEST_F(DeviceUtilStore, DesktopBridgeAnswersFromTheBuild) {
    EXPECT_EQ(DeviceUtil::GetDeviceType(), "8");
    EXPECT_EQ(DeviceUtil::GetApplicationID(), "com.tavix.test");
    EXPECT_EQ(DeviceUtil::GetApplicationName(), "Test Game");
    EXPECT_EQ(DeviceUtil::GetApplicationVersion(), "3.1.4");
    auto activity = DeviceUtil::GetCurrentActivity();
    // Stops the test here on a null activity, since the next line passes it on.
    ASSERT_TRUE(activity);
    EXPECT_EQ(DeviceUtil::GetPackageName(activity), "com.tavix.test");
    EXPECT_EQ(DeviceUtil::GetPackageManager()->packageName, "com.tavix.test");
    // The application's own id counts as installed, while an unknown one does not.
    EXPECT_TRUE(DeviceUtil::IsInstalled("com.tavix.test"));
    EXPECT_FALSE(DeviceUtil::IsInstalled("com.not.installed"));
}

TEST(DeviceUtilNetwork, CanUseInternetFollowsReachability) {
    Engine::Network::OverrideReachable(false);
    EXPECT_FALSE(DeviceUtil::CanUseInternet());
    Engine::Network::OverrideReachable(true);
    EXPECT_TRUE(DeviceUtil::CanUseInternet());
    // Lifts the forced answer, which would otherwise carry over to later tests in the same
    // process.
    Engine::Network::OverrideReachable(std::nullopt);
}

}  // namespace
