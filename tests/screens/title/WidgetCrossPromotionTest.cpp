/*
 * Drives the cross-promotion widget against the fixture's loopback server and checks what its
 * callbacks hear, what state it is left in and how many requests reach the server. A test sets the
 * catalogue text, makes a widget from its template, loads the catalogue through Init and then asks
 * for the clip with Show. Answers that need the server arrive while frames run, so the tests pump
 * or settle before checking them. The click test needs no catalogue and fills in the widget's
 * state by hand.
 */
#include <optional>
#include <string>
#include <vector>

#include "content/templates/TitleTemplates.h"
#include "engine/core/World.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/title/TitleFixture.h"
#include "screens/title/WidgetCrossPromotion.h"

namespace {

using Location = WidgetCrossPromotion::Location;

class WidgetTest : public TitleTest {
protected:
    WidgetCrossPromotion* Make() {
        Engine::GameObject* go = Tavix::PrefabUtil::Instantiate(std::string(TitleTemplates::kCrossPromotion));
        return go->GetComponent<WidgetCrossPromotion>();
    }
    // Loads the catalogue into the widget and answers what Init handed on.
    std::optional<bool> Load(WidgetCrossPromotion* w) {
        // Stays empty if Init never answers, so a caller that compares it with true or false fails
        // on a time-out as well.
        std::optional<bool> answer;
        w->Init(Location::result, [&answer](bool has) { answer = has; });
        Pump([&] { return answer.has_value(); });
        return answer;
    }
};

TEST_F(WidgetTest, ASecondInitWhileLoadingIsIgnoredAndALoadedCatalogueAnswersAtOnce) {
    catalogue = Entry("clip.mp4");
    WidgetCrossPromotion* w = Make();
    std::vector<std::string> heard;
    w->Init(Location::result, [&heard](bool has) { heard.push_back(has ? "first:true" : "first:false"); });
    // This callback is dropped for good and the location stays at result, because the first load
    // is still under way.
    w->Init(Location::ingame, [&heard](bool) { heard.push_back("second"); });
    EXPECT_EQ(w->location, Location::result);
    ASSERT_TRUE(Pump([&] { return !heard.empty(); }));
    Settle();
    EXPECT_EQ(heard, std::vector<std::string>{"first:true"});

    // No frame runs between this call and its check, so the answer must come before Init returns.
    // The request count of 1 shows that nothing was fetched again.
    w->Init(Location::title, [&heard](bool has) { heard.push_back(has ? "third:true" : "third:false"); });
    EXPECT_EQ(heard.back(), "third:true");
    EXPECT_EQ(w->location, Location::title);
    EXPECT_EQ(server.Count("/common-m12.json"), 1);
}

TEST_F(WidgetTest, TheBlockerIsUpWhileTheCatalogueLoadsAndDownAfterEvenWhenTheWidgetWent) {
    catalogue = Entry("clip.mp4");
    Enter("Splash");  // any scene with a navigator and blocker
    auto* nav = Tavix::UINavigationController::instance();
    ASSERT_TRUE(nav);
    // Only the widget may move the blocker here: the splash opens first and never moves on to the
    // title, however many frames the loads below take.
    auto* splash = world.FindObjectOfType<PanelSplash>();
    ASSERT_TRUE(splash);
    splash->waitDuration = 1e9f;
    ASSERT_TRUE(Pump([&] { return !nav->isOpenedBlocker; }));
    for (bool destroyFirst : {false, true}) {
        // Without this the second round would find the catalogue already loaded, Init would answer
        // at once and there would be no load for the blocker to cover.
        ForgetCatalogue();
        holdCatalogue = true;
        WidgetCrossPromotion* w = Make();
        w->useBlockerPanel = true;
        bool answered = false;
        w->Init(Location::title, [&answered](bool) { answered = true; });
        EXPECT_TRUE(nav->isOpenedBlocker);
        if (destroyFirst) Engine::Destroy(w->gameObject());
        // The catalogue stays unanswered while frames run (and the widget goes): the blocker holds.
        Settle();
        EXPECT_TRUE(nav->isOpenedBlocker) << destroyFirst;
        EXPECT_FALSE(answered);
        holdCatalogue = false;
        ASSERT_TRUE(Pump([&] { return !nav->isOpenedBlocker; })) << destroyFirst;
        // The load does not depend on the widget: it completes and fills the shared data in both
        // rounds, while the widget's own callback is heard only in the round where the widget
        // survives.
        EXPECT_TRUE(Tavix::PromotionControl::hasData);
        EXPECT_EQ(answered, !destroyFirst);
    }
}

TEST_F(WidgetTest, AClipCutShortLeavesTheWidgetHiddenAndIsNotFetchedAgainUntilANewPick) {
    catalogue = Entry("cut.mp4");
    WidgetCrossPromotion* w = Make();
    ASSERT_EQ(Load(w), true);
    std::vector<bool> shown;
    w->Show([&shown](bool ok) { shown.push_back(ok); }, false);
    EXPECT_TRUE(w->isWatingMedia);
    // A failed download does not call the callback, so the log entry is what the test waits for.
    ASSERT_TRUE(Pump([&] { return log.Has("FetchVideo"); }));
    Settle();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(w->isWatingMedia);
    EXPECT_FALSE(w->hasMedia);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    // The server promises 10000 bytes and sends 3000. A partial file left at the cache path could
    // pass for a finished clip later.
    EXPECT_FALSE(std::filesystem::exists(Tavix::PromotionClip::CacheFilepath(server.Url("/v/cut.mp4"))));

    w->Show([&shown](bool ok) { shown.push_back(ok); }, true);  // the same entry: still waiting
    Settle();
    EXPECT_EQ(server.Count("/v/cut.mp4"), 1);
    w->Show(nullptr, false);  // a new pick tries again
    ASSERT_TRUE(Pump([&] { return server.Count("/v/cut.mp4") == 2; }));
}

TEST_F(WidgetTest, ShowAnswersFalseWithoutACatalogueAndTrueOnceTheClipPlays) {
    catalogue = "not json";
    WidgetCrossPromotion* w = Make();
    ASSERT_EQ(Load(w), false);
    std::vector<bool> shown;
    w->Show([&shown](bool ok) { shown.push_back(ok); }, false);
    EXPECT_EQ(shown, std::vector<bool>{false});
    // The flag follows the request to show, not what is on screen: it is true even though Show has
    // just answered false.
    EXPECT_TRUE(w->visible);

    catalogue = Entry("clip.mp4");
    ForgetCatalogue();
    ASSERT_EQ(Load(w), true);  // a failed load is tried again
    w->Show([&shown](bool ok) { shown.push_back(ok); }, false);
    ASSERT_TRUE(Pump([&] { return shown.size() == 2; }));
    EXPECT_TRUE(shown[1]);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    ASSERT_TRUE(Pump([&] { return w->video->framesShown() >= 3; }));

    // Hidden, the clip holds; shown again with the same entry it resumes without a download.
    w->Hide();
    EXPECT_FALSE(w->video->isPlaying());
    w->Show([&shown](bool ok) { shown.push_back(ok); }, true);
    EXPECT_EQ(shown.back(), true);
    EXPECT_TRUE(w->video->isPlaying());
    EXPECT_EQ(server.Count("/v/clip.mp4"), 1);
}

TEST_F(WidgetTest, AWidgetDestroyedDuringItsDownloadHearsNothing) {
    catalogue = Entry("clip.mp4");
    WidgetCrossPromotion* w = Make();
    ASSERT_EQ(Load(w), true);
    bool called = false;
    w->Show([&called](bool) { called = true; }, false);
    // No frame has run since Show, so the widget goes while its clip is still pending. The
    // settling afterwards gives a late callback the chance to appear.
    Engine::Destroy(w->gameObject());
    Settle(30);
    EXPECT_FALSE(called);
}

TEST_F(WidgetTest, ClicksOpenTheStorePageOrAnHttpsLinkOnlyOverAPlayingClip) {
    std::vector<std::string> opened;
    // Records addresses instead of opening them. It refers to a local vector, so it must not be
    // used after the test body; the fixture's TearDown clears it.
    Engine::UrlLauncher::SetHandler([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    WidgetCrossPromotion* w = Make();
    // An empty expected value means that nothing may be opened. In the second row the app id wins
    // over the link; without an app id the https link opens, while the http and file links do not.
    struct Case {
        std::string appId, appLink, expected;
    };
    for (const Case& c : std::vector<Case>{{"", "https://store.example/one", "https://store.example/one"},
                                           {"com.maker.two", "https://store.example/two",
                                            Tavix::DeviceUtil::GetMarketURL("com.maker.two")},
                                           {"", "http://store.example/plain", ""},
                                           {"", "file:///etc/passwd", ""}}) {
        opened.clear();
        Tavix::PromotionInfo info;
        info.appId = c.appId;
        info.appLink = c.appLink;
        w->data = info;
        w->visible = false;
        w->hasMedia = true;
        w->Click();
        EXPECT_TRUE(opened.empty()) << c.appLink;  // hidden: no click
        w->visible = true;
        w->Click();
        EXPECT_EQ(opened, c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected})
            << c.appLink;
    }
}

}  // namespace
