// A player plays a few turns, the game ends by SIGTERM (as the window's close button or Ctrl-C
// ends it) or is killed between two turns, and the next start of the game, through the splash
// and the scene table, must bring back the same running game with its resume notice.
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/SceneManager.h"
#include "engine/input/EventWaiter.h"
#include "screens/options/PanelResume.h"
#include "tests/kill/ProcessFixture.h"

namespace {

class GameRestart : public ProcessFixture {
protected:
    std::filesystem::path Snapshot() const { return dir / "snapshot"; }

    // Steps until the player may act, closing whatever panel stands over the board after a
    // moment (stage start, rewards, level-ups). False when that never comes.
    bool UntilPlayableAnswering(int limit = 6000) {
        for (int i = 0; i < limit; ++i) {
            game = FindGame();
            if (game && game->CanInteraction()) return true;
            auto* n = nav();
            if (n && n->hasOpenedPanel() && i % 40 == 39)
                if (auto* top = n->topPanel()) top->GoBack();
            world.Step(kDt);
        }
        return false;
    }

    // The first start: plays `turns` drops, stores the running game it saved after the last one,
    // then rests between turns, as a window with nothing to draw does, until a signal ends it.
    [[noreturn]] void PlayThenRest(int turns) {
        Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(StoreFile()));
        Engine::EventWaiter::CatchQuitSignals();
        world.AddPhaseHook(Engine::FramePhase::Input, [this] {
            if (Engine::EventWaiter::quitSignalled()) world.Quit();
        });
        StartScene(TitleScenes::kSplash);
        for (int t = 0; t < turns; ++t) {
            if (!UntilPlayableAnswering()) Finish("no piece in hand before turn " + std::to_string(t), false);
            Tap(CellScreen(t % 5, 6));
            StepUntil([this] { return game->isWaitingDropAndHit; }, 120);
        }
        if (!UntilPlayableAnswering()) Finish("no piece in hand after the last turn", false);
        {
            std::ofstream out(dir / "snapshot.part");
            out << GameData::instance()->GetGameData();
        }
        std::filesystem::rename(dir / "snapshot.part", Snapshot());
        while (!world.quitRequested()) {
            Engine::EventWaiter::Wait(0.05);
            if (Engine::EventWaiter::quitSignalled()) world.Step(kDt);  // the quit runs in the next frame
        }
        // As the executable ends: the store is closed with the process.
        Engine::PrefStore::SetCurrent(nullptr);
        _exit(0);
    }

    // The next start, from the splash: the resume notice over the saved board; once it is
    // closed and the board has settled, the same game is in play.
    [[noreturn]] void RestartAndCompare() {
        std::ifstream in(Snapshot());
        std::stringstream text;
        text << in.rdbuf();
        const BoardGrid grid(7, 5, 1.0f);
        const SavedGame before = SavedGame::Read(text.str(), grid);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(StoreFile()));
        StartScene(TitleScenes::kSplash);
        const bool notice = StepUntil([this] { return nav() && dynamic_cast<PanelResume*>(nav()->topPanel()); }, 6000);
        if (!notice) Finish("no resume notice; scene " + Engine::SceneManager::activeScene(), false);
        nav()->topPanel()->GoBack();
        if (!UntilPlayableAnswering()) Finish("no piece in hand after the restart", false);
        const std::string now = GameData::instance()->GetGameData();
        if (now.empty()) Finish("no running game after the restart", false);
        const SavedGame after = SavedGame::Read(now, grid);
        const std::string why = GameDifference(before, after, true);
        if (GameData::instance()->GetScore() != before.score) Finish("the score shown is not the saved one", false);
        Finish(why.empty() ? std::string() : why + ": " + text.str() + " -> " + now, why.empty());
    }

    // Waits for the first start's snapshot; false when the child ended or it took too long.
    bool AwaitSnapshot(pid_t pid) {
        for (int i = 0; i < 12000 && !std::filesystem::exists(Snapshot()); ++i) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::filesystem::exists(Snapshot());
    }
};

TEST_F(GameRestart, TheRunningGameComesBackAfterAQuitAndAfterAKill) {
    for (int sig : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGKILL");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) PlayThenRest(4);
        const bool ready = AwaitSnapshot(pid);
        if (!ready) ::kill(pid, SIGKILL);
        else ::kill(pid, sig);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(ready) << "the first start played no turns: " << ReadReport().second;
        if (sig == SIGTERM) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        }
        const int check = RunChild([&] { RestartAndCompare(); }, std::chrono::milliseconds(0));
        const auto [word, rest] = ReadReport();
        EXPECT_TRUE(WIFEXITED(check) && WEXITSTATUS(check) == 0) << word << rest;
    }
}

}  // namespace
