/*
 * Exercises sign-in, scores, achievements, the store file and the platform's own screens in a
 * World stepped by hand. Answers come through callbacks after a delay, so a test makes its
 * requests, runs the world and only then checks. The fixture gives each test its own data folder,
 * so the progress saved there starts out empty. Tests that change names or texts in the shared
 * settings put the old values back themselves.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldImpl.h"
#include "engine/input/InputSystem.h"
#include "engine/sdk/ads/MediationTestSuite.h"
#include "engine/sdk/games/GameServices.h"
#include "engine/sdk/games/GameServicesScreen.h"
#include "engine/sdk/games/GameServicesSettings.h"
#include "engine/sdk/games/GameServicesStore.h"
#include "engine/storage/DataFolder.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/UILabel.h"

namespace Engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The store parses bytes, not a string.
std::vector<std::uint8_t> FromText(const std::string& text) { return {text.begin(), text.end()}; }

class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Process id and test name together keep runs that go on side by side out of each other's
        // store.
        folder = std::filesystem::temp_directory_path() /
                 ("games-test-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        DataFolder::SetPath(folder);
        // Short delays set the waits used below: 0.6 seconds is enough for a sign-in, 0.2 for an
        // answer.
        GameServicesSettings::Current()->signInDelay = 0.5f;
        GameServicesSettings::Current()->answerDelay = 0.1f;
    }
    void TearDown() override {
        DataFolder::SetPath({});
        std::filesystem::remove_all(folder);
    }
    // Turns seconds into the nearest whole number of frames: 0.1 seconds is 6 steps.
    void Run(float seconds) { world.Steps(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    void SignIn() {
        bool ok = false;
        // The callback writes to a local variable, so the answer has to come during the Run below,
        // before this function returns.
        GameServices::Authenticate([&](bool s) { ok = s; });
        Run(0.6f);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ok);
    }

    World world;
    std::filesystem::path folder;
};

TEST_F(GameServicesTest, ProgressAndBestScoresAreKeptAcrossRuns) {
    SignIn();
    std::string player = GameServices::localUser().id;
    GameServices::ReportScore(500, "best", nullptr);
    // The lower score comes second, so a store that simply kept the last report would hold 300
    // instead of 500.
    GameServices::ReportScore(300, "best", nullptr);
    GameServices::ReportProgress("a1", 40, nullptr);
    GameServices::ReportProgress("a1", 20, nullptr);  // progress never goes back
    GameServices::ReportProgress("a2", 100, nullptr);
    Run(0.2f);

    // Reads the file itself, so values that were only held in memory would not pass.
    auto back = GameServicesStore::Load(GameServicesStore::DefaultFile());
    EXPECT_EQ(back.playerId, player);
    EXPECT_EQ(back.boards.at("best").at(player), 500);
    EXPECT_DOUBLE_EQ(back.achievements.at("a1").percentCompleted, 40);
    EXPECT_FALSE(back.achievements.at("a1").completed);
    EXPECT_TRUE(back.achievements.at("a2").completed);

    // Drops the signed-in state, so the id and the score seen after the next sign-in show that
    // they were carried over.
    GameServices::Restart();
    EXPECT_FALSE(GameServices::localUser().authenticated);
    SignIn();
    EXPECT_EQ(GameServices::localUser().id, player);  // the same local player
    auto* screen = GameServicesScreen::OpenLeaderboards();
    EXPECT_EQ(screen->lines(), (std::vector<std::string>{"best", "1.  Player   500"}));
}

TEST_F(GameServicesTest, LeaderboardShowsItsNameInThePlayersLanguage) {
    SignIn();
    GameServices::ReportScore(70, "board_a", nullptr);
    GameServices::ReportScore(80, "board_b", nullptr);
    Run(0.2f);
    Localization::Reset();
    Localization::LoadCSV("key,en,de\n@board.a,Best score,Bestleistung\n");
    Localization::language("de");
    auto settings = GameServicesSettings::Current();
    auto saved = settings->leaderboardNames;
    // A name that starts with @ is looked up in the language table, here giving "Bestleistung";
    // "Weekly" is shown as it stands.
    settings->leaderboardNames = {{"board_a", "@board.a"}, {"board_b", "Weekly"}};
    const auto& lines = GameServicesScreen::OpenLeaderboards()->lines();
    // The screen made its lines when it opened, so putting the names back before the comparison
    // does not change them.
    settings->leaderboardNames = saved;
    Localization::Reset();
    EXPECT_EQ(lines, (std::vector<std::string>{"Bestleistung", "1.  Player   70", "Weekly", "1.  Player   80"}));
}

// Every word on the platform's screens comes from the language table, and achievements show their names.
TEST_F(GameServicesTest, ScreensSpeakThePlayersLanguage) {
    auto settings = GameServicesSettings::Current();
    const auto savedNames = settings->achievementNames;
    const auto savedTexts = settings->texts;
    settings->achievementNames = {{"ach_a", "@ach.a"}};
    // Filled by position, so these keys must stay in the order in which the settings declare their
    // texts.
    settings->texts = {"@t.boards", "@t.achievements", "@t.in", "@t.out", "@t.noscores", "@t.noach", "@t.done", "@t.close"};
    Localization::Reset();
    Localization::LoadCSV(
        "key,en,de\n@t.boards,Leaderboards,Bestenlisten\n@t.achievements,Achievements,Erfolge\n"
        "@t.in,Signed in as {0},Angemeldet als {0}\n@t.out,Not signed in,Nicht angemeldet\n"
        "@t.noscores,No scores yet,Keine Punkte\n@t.noach,No achievements yet,Keine Erfolge\n"
        "@t.done,[done],[erreicht]\n@t.close,Close,Schliessen\n@ach.a,Find ten,Zehn finden\n");
    Localization::language("de");
    // Copies the strings out of the labels, so they can still be compared after another screen has
    // opened or the table has been reset.
    auto labels = [](GameServicesScreen* screen) {
        std::vector<std::string> texts;
        for (auto* l : screen->gameObject()->GetComponentsInChildren<UILabel>(true)) texts.push_back(l->text());
        return texts;
    };
    auto has = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };

    // Opened before the sign-in on purpose: this is the state with no player and no scores.
    auto empty = labels(GameServicesScreen::OpenLeaderboards());
    for (const char* text : {"Bestenlisten", "Nicht angemeldet", "Keine Punkte", "Schliessen"})
        EXPECT_TRUE(has(empty, text)) << text;
    EXPECT_TRUE(has(labels(GameServicesScreen::OpenAchievements()), "Keine Erfolge"));

    SignIn();
    GameServices::ReportProgress("ach_a", 100, nullptr);
    GameServices::ReportProgress("ach_b", 40, nullptr);
    Run(0.3f);
    auto* screen = GameServicesScreen::OpenAchievements();
    auto shown = labels(screen);
    // Lines and player are copied while the German table and the test's names are still in place;
    // the checks come after both are undone.
    const std::vector<std::string> lines = screen->lines();
    const std::string player = screen->player();
    settings->achievementNames = savedNames;
    settings->texts = savedTexts;
    Localization::Reset();
    EXPECT_TRUE(has(shown, "Erfolge"));
    // The {0} in the language table is replaced by the player's name.
    EXPECT_EQ(player, "Angemeldet als " + GameServices::localUser().userName);
    // A named achievement shows its name; one the settings do not name keeps its id.
    EXPECT_EQ(lines, (std::vector<std::string>{"[erreicht] Zehn finden   100%", "ach_b   40%"}));
}

TEST_F(GameServicesTest, BackKeyClosesThePlatformScreenAndNothingBeneath) {
    int heard = 0;
    // Counts the presses that get past the platform's screens to the game.
    int listener = InputSystem::Get().AddBackListener([&heard] { ++heard; });
    auto press = [this] {
        InputSystem::Get().Inject(KeyEvent{SDLK_ESCAPE, true, false});
        Run(0.1f);
    };
    struct Case {
        const char* name;
        std::function<Component*()> open;
    };
    for (const Case& c : {Case{"leaderboards", [] { return static_cast<Component*>(GameServicesScreen::OpenLeaderboards()); }},
                          Case{"achievements", [] { return static_cast<Component*>(GameServicesScreen::OpenAchievements()); }},
                          Case{"ad test suite", [] { return static_cast<Component*>(MediationTestSuite::Open()); }}}) {
        // The screen is destroyed during the press, so it is held by a Ref, which then tests false
        // where a plain pointer would dangle.
        Ref<Component> screen(c.open());
        Run(0.1f);
        press();
        EXPECT_FALSE(screen) << c.name;
        EXPECT_EQ(heard, 0) << c.name << ": the key reached the game";
    }
    press();
    EXPECT_EQ(heard, 1) << "with no platform screen the game has the key again";
    // The listener refers to a local variable, so it has to be removed before the test returns.
    InputSystem::Get().RemoveBackListener(listener);
}

// Platform screens shown again and again over a long game leave nothing behind in the world;
// one still open when the world goes lets go of the key without touching the input gone first.
TEST_F(GameServicesTest, PlatformScreensShownAgainAndAgainLeaveNothingInTheWorld) {
    // The input system and one screen are used before the count is taken, so anything registered
    // only on first use is already part of it.
    InputSystem::Get();
    Ref<Component> first(GameServicesScreen::OpenLeaderboards());
    Run(0.1f);
    Destroy(first->gameObject());
    Run(0.1f);
    const size_t hooks = world.impl().teardown.size();
    for (int i = 0; i < 20; ++i) {
        // Takes turns between the two kinds of screen, ten times each. A single hook left behind
        // per showing would raise the count by 20.
        Ref<Component> screen(i % 2 ? static_cast<Component*>(MediationTestSuite::Open())
                                    : static_cast<Component*>(GameServicesScreen::OpenAchievements()));
        Run(0.1f);
        Destroy(screen->gameObject());
        Run(0.1f);
    }
    EXPECT_EQ(world.impl().teardown.size(), hooks);
    // Left open: its object goes with the world, after the world's input.
    Ref<Component> open(GameServicesScreen::OpenLeaderboards());
    Run(0.1f);
    EXPECT_TRUE(open);
}

TEST_F(GameServicesTest, SignedOutRequestsAreAnsweredWithNothing) {
    int answered = 0;
    // Each callback adds one only if the answer is a refusal or empty, so an answer that never
    // comes or reports success leaves the total below 3.
    GameServices::ReportScore(10, "best", [&](bool ok) { answered += !ok; });
    GameServices::LoadAchievements([&](auto list) { answered += list.empty(); });
    LeaderboardQuery query;
    query.id = "best";
    GameServices::LoadScores(query, [&](bool ok, const LeaderboardQuery& q) {
        answered += !ok && q.scores.empty();
    });
    Run(0.2f);
    EXPECT_EQ(answered, 3);
}

TEST_F(GameServicesTest, UnreadableStoreIsKeptAsideAndReadsEmpty) {
    // SetUp removes the folder without making it again, and the stream below cannot create one.
    std::filesystem::create_directories(folder);
    auto file = GameServicesStore::DefaultFile();
    // The player part is valid in every case but the first, so an empty player id shows that one
    // bad score turns down the whole file, not just its board.
    const std::string player = R"("player": {"id": "p1", "name": "P"})";
    // Broken text, and scores the score type cannot hold.
    for (const std::string& text :
         {std::string("{\"player\": 12"), "{" + player + R"(, "leaderboards": {"b": {"p1": 1e300}}})",
          "{" + player + R"(, "leaderboards": {"b": {"p1": 18446744073709551615}}})",
          "{" + player + R"(, "leaderboards": {"b": {"p1": 9223372036854775808.0}}})",
          "{" + player + R"(, "leaderboards": {"b": {"p1": 2.5}}})",
          "{" + player + R"(, "leaderboards": {"b": {"p1": "7"}}})"}) {
        // Clears what the case before set aside, or the check for the ".bad" file could pass on a
        // leftover.
        std::filesystem::remove(file.string() + ".bad");
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before Load opens the file.
        std::ofstream(file) << text;
        LogCapture log;
        // The whole numbers here just miss the range: 18446744073709551615 fits only an unsigned
        // 64-bit type, and 9223372036854775808.0 is one above the signed maximum. A fraction and a
        // number in quotes are turned down as well.
        auto data = GameServicesStore::Load(file);
        EXPECT_TRUE(data.playerId.empty()) << text;
        EXPECT_TRUE(data.boards.empty()) << text;
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad")) << text;
        EXPECT_FALSE(std::filesystem::exists(file)) << text;
        EXPECT_TRUE(log.Has("kept aside")) << text;
    }
}

TEST_F(GameServicesTest, ScoresAtTheEdgesOfTheScoreTypeAreRead) {
    // Both limits are themselves valid scores. A value written as 12.0 is accepted because it is
    // whole, while 2.5 in the test above is not.
    auto data = GameServicesStore::Parse(FromText(
        R"({"player": {"id": "p1", "name": "P"}, "leaderboards": {"b": {"lo": -9223372036854775808,)"
        R"( "hi": 9223372036854775807, "whole": 12.0}}})"));
    EXPECT_EQ(data.boards["b"]["lo"], INT64_MIN);
    EXPECT_EQ(data.boards["b"]["hi"], INT64_MAX);
    EXPECT_EQ(data.boards["b"]["whole"], 12);
}

}  // namespace
}  // namespace Engine
