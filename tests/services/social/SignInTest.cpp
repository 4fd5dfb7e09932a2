/*
 * Follows a sign-in through the social control: the advertising id is asked for first, then the
 * platform, and the answer goes to the start and finish handlers, to the caller's callback and to
 * the saved preferences. Check can answer from a remembered refusal, while Login starts a request
 * unless the player is already signed in. The tests move the stepped clock around the 13-second
 * limit and change scenes midway to show who still hears an answer, and that nobody hears it
 * twice.
 */
#include "SocialFixture.h"
#include "runtime/device/AdvertisingIdProvider.h"

using Tavix::SocialControl;

namespace {

// A platform whose advertising id arrives only when the test hands it over.
class HeldAdvertisingId : public Tavix::AdvertisingIdProvider {
public:
    Answer held;
    bool Request(Answer answer) override {
        // Keeps the callback instead of calling it, which holds the sign-in at the advertising id
        // step until the test calls held itself.
        held = std::move(answer);
        return true;
    }
};

TEST_F(SocialTest, FirstStartSignsInWithTheWaitPanelHandlers) {
    RecordHandlers();
    social->Check(Record(), false);
    // The start handler runs inside Check; the caller's answer needs the platform's one second.
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_TRUE(answers.empty());
    Run(1.1f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish:true"}));
    EXPECT_EQ(Saved(SocialControl::SOCIAL_ACCESSED), 1);
    EXPECT_EQ(Saved(SocialControl::SOCIAL_LOGGED_IN), 1);
    EXPECT_TRUE(social->isFirstLogin());
    EXPECT_EQ(social->type(), "7");
    // Handlers are dropped at the answer.
    EXPECT_FALSE(social->onStartLogin || social->onFinishLogin);
}

struct Refusal {
    const char* name;
    Engine::GameServicesSettings::SignIn outcome;
};

// Joins the social fixture with a parameter, so a failed and a cancelled sign-in go through the
// same steps.
class SignInRefusedTest : public SocialTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SignInRefusedTest, IsRememberedAndNotAskedAgainUntilForced) {
    settings->signIn = GetParam().outcome;
    RecordHandlers();
    social->Check(Record(), false);
    Run(1.1f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(events.back(), "finish:false");
    EXPECT_EQ(Saved(SocialControl::SOCIAL_LOGGED_IN), 0);
    EXPECT_EQ(social->type(), "99");

    // The next start answers at once with the current state: no wait panel, no request.
    events.clear();
    RecordHandlers();
    social->Check(Record(), false);
    // The second false arrives without a frame being stepped, so it comes from the remembered
    // refusal and not from the platform.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(social->loginInFlight());

    // A forced retry signs in again, and this time the platform lets the player in.
    settings->signIn = Engine::GameServicesSettings::SignIn::Succeed;
    social->Check(Record(), true);
    Run(1.1f);
    EXPECT_EQ(answers.back(), true);
    EXPECT_EQ(Saved(SocialControl::SOCIAL_LOGGED_IN), 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SignInRefusedTest,
                         ::testing::Values(Refusal{"Failed", Engine::GameServicesSettings::SignIn::Fail},
                                           Refusal{"Cancelled", Engine::GameServicesSettings::SignIn::Cancel}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialTest, SilentPlatformTimesOutAfterThirteenSecondsAndTheLateAnswerOnlyUpdatesState) {
    // The platform's 20 seconds lie beyond the 13-second limit. The runs below stop at 12.9, 13.1
    // and 20.1 seconds: just before the limit, just after it, and just after the late answer.
    settings->signInDelay = 20;
    Engine::LogCapture log;
    RecordHandlers();
    social->Check(Record(), false);
    Run(12.9f);
    EXPECT_TRUE(answers.empty());
    Run(0.2f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(events.back(), "finish:false");
    EXPECT_TRUE(log.Has("[TAVIX::SocialControl] ++ Login:: <TIMEOUT> isLoggedIn=False"));
    EXPECT_EQ(Saved(SocialControl::SOCIAL_FIRST_LOGIN), 1);

    Run(7.0f);  // the platform's answer arrives late
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(social->isLoggedIn);
    EXPECT_EQ(Saved(SocialControl::SOCIAL_LOGGED_IN), 1);
    // The time-out counted as one login and the late answer as another, which brings the count
    // from 1 to 2.
    EXPECT_EQ(Saved(SocialControl::SOCIAL_FIRST_LOGIN), 2);
}

TEST_F(SocialTest, TimeOutAnswersTheCallerWhileTheAdvertisingIdIsStillAwaited) {
    auto provider = std::make_shared<HeldAdvertisingId>();
    Tavix::AdvertisingIdProvider::current(provider);
    // The destructor puts the provider back even when an ASSERT leaves the test early, so later
    // tests don't inherit the held one.
    struct Restore {
        ~Restore() { Tavix::AdvertisingIdProvider::current(nullptr); }
    } restore;
    RecordHandlers();
    social->Check(Record(), false);
    Run(13.1f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish:false"}));
    EXPECT_FALSE(social->loginInFlight());

    // A filled callback proves that the sign-in had reached the provider and was waiting there
    // when the limit passed.
    ASSERT_TRUE(provider->held);
    provider->held("ad-id", true, "");  // the id comes late; the sign-in it starts answers nobody again
    // The platform's one-second delay begins only now that the id has been handed over.
    Run(1.2f);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(social->isLoggedIn);
}

TEST_F(SocialTest, MenuSignInWaitsWithoutTimeOut) {
    settings->signInDelay = 20;
    // The true argument leaves out the time limit. At 19 seconds, well past 13, the caller is
    // still waiting, and the answer comes once the platform's 20 seconds are over.
    social->Login(Record(), true);
    Run(19.0f);
    EXPECT_TRUE(answers.empty());
    Run(1.1f);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(SocialTest, SceneChangeDuringSignInDropsTheHandlersButAnswersTheCaller) {
    RecordHandlers();
    social->Check(Record(), false);
    // Check has to install this hook, since the scene change uses it to drop the handlers.
    ASSERT_TRUE(Tavix::AppHooks::clearLoginHandle);
    EnterScene("Game");
    Tavix::AppHooks::clearLoginHandle();  // what the navigator runs first in every scene change
    Run(1.1f);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(SocialTest, HandlersOfAnotherSceneAreNotCalled) {
    RecordHandlers();
    EnterScene("Game");  // the scene switched without the hook (no navigator change yet)
    // The handlers were registered in the scene "Title", so neither start nor finish may run now
    // that "Game" is current. The caller's own callback is not tied to a scene.
    social->Login(Record(), false);
    Run(1.1f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(SocialTest, AlreadySignedInAnswersAtOnceAndDropsHandlersUncalled) {
    SignIn();
    RecordHandlers();
    social->Login(Record(), false);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(social->onFinishLogin);
    // With false as the second argument a real request would be timed; an immediate answer must
    // leave no timer behind.
    EXPECT_EQ(social->checkTimeout, nullptr);
}

TEST_F(SocialTest, SecondSignInWhileOneRunsAnswersTheFirstFalse) {
    std::vector<bool> first;
    social->Login([&](bool ok) { first.push_back(ok); }, true);
    social->Login(Record(), true);
    // The first caller is answered false inside the second Login call, so its callback is not left
    // hanging when the new one takes over.
    EXPECT_EQ(first, std::vector<bool>{false});
    Run(1.1f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    Run(1.1f);  // the platform answers the second request too: nobody is answered twice
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(SocialTest, FirstLoginCountStopsAtTwo) {
    settings->signIn = Engine::GameServicesSettings::SignIn::Fail;
    std::vector<int> seen{Saved(SocialControl::SOCIAL_FIRST_LOGIN)};
    for (int i = 0; i < 3; ++i) {
        social->Login(nullptr, true);
        Run(1.1f);
        seen.push_back(Saved(SocialControl::SOCIAL_FIRST_LOGIN));
    }
    // The list starts with 0 for the unset count, then has one entry after each of three failed
    // sign-ins. A failure counts too, and the third leaves the count at 2.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2}));
}

TEST_F(SocialTest, LogoutRemembersTheSignOut) {
    SignIn();
    social->Logout(Record());
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(social->canUse());
    EXPECT_FALSE(Engine::GameServices::localUser().authenticated);
    EXPECT_EQ(Saved(SocialControl::SOCIAL_LOGGED_IN), 0);
}

TEST_F(SocialTest, IdentityForAnalytics) {
    EXPECT_EQ(social->userId(), "");  // nothing stored yet
    EXPECT_EQ(social->userName(), "User#");
    settings->signIn = Engine::GameServicesSettings::SignIn::Fail;
    social->Login(nullptr, true);  // a sign-in asks for the advertising id first
    Run(1.1f);
    std::string adid = social->userId();  // not signed in: the stored advertising id
    ASSERT_GE(adid.size(), 7u);
    // The short name takes the first three and last four characters, which is why at least seven
    // are needed. An id of "abcdefghij" would give "User#abcghij".
    EXPECT_EQ(social->userName(), "User#" + adid.substr(0, 3) + adid.substr(adid.size() - 4));
    settings->signIn = Engine::GameServicesSettings::SignIn::Succeed;
    // An empty player name makes userName fall back to the id, which after this sign-in is the
    // platform's and no longer the advertising id.
    settings->playerName = "";
    SignIn();
    std::string pid = Engine::GameServices::localUser().id;
    EXPECT_EQ(social->userId(), pid);
    EXPECT_EQ(social->userName(), "User#" + pid.substr(0, 3) + pid.substr(pid.size() - 4));
}

}  // namespace
