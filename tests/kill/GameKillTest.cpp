// The whole play scene killed with SIGKILL at random moments while a scripted player drops
// pieces; after each kill a fresh process starts from the data folder and checks what survived.
// The default run does a few rounds; TAVIX_KILL_ROUNDS (scripts/test --long) sets more.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/storage/PrefStoreSqlite.h"
#include "game/save/SavedGame.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "tests/kill/JournalBackend.h"
#include "tests/kill/ProcessFixture.h"

namespace {

constexpr const char* kRejectedKey = "_GAMEDATA_REJECTED";

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

class GameKill : public ProcessFixture {
protected:
    std::filesystem::path Journal() const { return dir / "journal"; }
    // One line per item the player tried to use, written before the try: the only way an item
    // balance may go down.
    std::filesystem::path Spends() const { return dir / "spends"; }

    // Opens the store as the game does, every write journaled first. False when the file does
    // not pass its check.
    bool OpenStore(Engine::PrefMap& entries) {
        Engine::PrefStoreSqlite::OpenStatus status{};
        std::string error;
        auto sqlite = Engine::PrefStoreSqlite::TryOpen(StoreFile(), entries, status, error);
        if (!sqlite || status != Engine::PrefStoreSqlite::OpenStatus::Ok) return false;
        Engine::PrefStore::SetCurrent(std::make_unique<Engine::PrefStore>(
            std::make_unique<JournalBackend>(std::move(sqlite), Journal()), entries));
        return true;
    }

    // Drops pieces at random columns through the input path, now and then takes an item and
    // taps a board cell with it, and answers whatever panel opens (rewards, level-ups, stage
    // starts, game over, item use) with the back key after a moment, until killed.
    [[noreturn]] void Play(unsigned seed, bool firstStart) {
        Engine::PrefMap entries;
        if (!OpenStore(entries)) _exit(3);
        if (firstStart) {  // a stock of items to use, as rewards would give
            GameData::instance()->IncrItemBomb(20, false);
            GameData::instance()->IncrItemLevelUp(20, false);
        }
        const int spends = ::open(Spends().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        StartScene();
        std::mt19937 rng(seed);
        for (;;) {
            game = FindGame();  // a restart or scene change replaces the panel
            if (game && game->model && game->model->isItemMode() && rng() % 10 == 0) {
                Tap(CellScreen(static_cast<int>(rng() % 5), static_cast<int>(rng() % 7)));
            } else if (game && game->CanInteraction() && rng() % 6 == 0) {
                if (::write(spends, "item\n", 5) != 5) _exit(4);
                game->OnUseItem(rng() % 2 ? ProductItemType::bomb : ProductItemType::levelUp);
            } else if (game && game->CanInteraction()) {
                Tap(CellScreen(static_cast<int>(rng() % 5), 6));
            } else if (auto* n = nav(); n && n->hasOpenedPanel() && rng() % 20 == 0) {
                if (auto* top = n->topPanel()) top->GoBack();  // the back key, after a moment
            }
            world.Step(kDt);
        }
    }

    // The restart after a kill; writes "coins bomb levelup" or the first fault found to the
    // report and exits with 0 or 1.
    [[noreturn]] void Check() {
        std::ofstream report(Report());
        auto fail = [&](const std::string& why) {
            report << "FAIL " << why << "\n";
            report.close();
            _exit(1);
        };
        const auto journal = JournalBackend::Replay(Journal());
        Engine::PrefMap entries;
        if (!OpenStore(entries)) fail("the store does not pass its integrity check");
        // Each write is one transaction, so the file holds the journal up to its last batch or
        // one short of it: never a part of a batch.
        const bool whole = entries == journal.last;
        if (!whole && entries != journal.previous)
            fail("the store holds a state the game never wrote whole");

        using Tavix::EncryptedPlayerPrefs;
        for (const auto& [key, value] : entries) {
            if (!EncryptedPlayerPrefs::IsEncryptedKey(key)) continue;
            const std::string owner = EncryptedPlayerPrefs::DecryptKey(key);
            const auto* v = Engine::PrefStore::Current().Find(owner);
            if (!v) fail("a check value without its entry: " + owner);
            // A failed check makes a reader fall back to its default, whichever default it is.
            bool ok = true;
            switch (Engine::KindOf(*v)) {
                case Engine::PrefKind::Int:
                    ok = EncryptedPlayerPrefs::GetInt(owner, 1) != 1 || EncryptedPlayerPrefs::GetInt(owner, 2) != 2;
                    break;
                case Engine::PrefKind::Float:
                    ok = EncryptedPlayerPrefs::GetFloat(owner, 1.5f) != 1.5f ||
                         EncryptedPlayerPrefs::GetFloat(owner, 2.5f) != 2.5f;
                    break;
                case Engine::PrefKind::String:
                    ok = EncryptedPlayerPrefs::GetString(owner, "\x01") != "\x01" ||
                         EncryptedPlayerPrefs::GetString(owner, "\x02") != "\x02";
                    break;
            }
            if (!ok) fail("the check value of " + owner + " does not match");
        }

        GameData* data = GameData::instance();
        const std::string running = data->GetGameData();
        const BoardGrid grid(7, 5, 1.0f);
        SavedGame saved;
        if (!running.empty()) {
            try {
                saved = SavedGame::Read(running, grid);
            } catch (const SavedGameError& e) {
                fail(std::string("the saved board does not read back: ") + e.what() + ": " + running);
            }
        }
        const int pieces = static_cast<int>(saved.units.size());
        const int coins = data->GetCoin(), bombs = data->GetItemBomb(), levelUps = data->GetItemLevelUp();

        StartScene();
        if (!running.empty()) {
            // The start rebuilds the saved game and stores it again before any turn runs (the
            // resume notice holds the first turn back).
            const bool rebuilt = StepUntil([&] { return (game = FindGame()) && (game->stage > 0 || game->waitNextStage); }, 600);
            if (!rebuilt) fail("the saved game did not come back: " + running);
            const std::string now = data->GetGameData();
            if (saved.goalUnit) {
                // A cleared stage waits for the next one and keeps its text as it was.
                if (now != running) fail("the cleared stage came back as " + now + " from " + running);
            } else {
                std::string why = now.empty() ? "nothing stored" : GameDifference(saved, SavedGame::Read(now, grid), false);
                if (!why.empty()) fail("the restored game is not the saved one: " + why + ": " + running + " -> " + now);
            }
        }
        for (int i = 0; i < 240 && !((game = FindGame()) && game->CanInteraction()); ++i) world.Step(kDt);
        Frames(30);
        if (EncryptedPlayerPrefs::HasKey(kRejectedKey)) fail("the saved board was refused on restore: " + running);
        if (data->GetCoin() != coins || data->GetItemBomb() != bombs || data->GetItemLevelUp() != levelUps)
            fail("restoring the game changed a balance: coins " + std::to_string(coins) + " -> " +
                 std::to_string(data->GetCoin()));
        Engine::PrefMap now;
        for (const std::string& key : Engine::PrefStore::Current().Keys())
            now.emplace(key, *Engine::PrefStore::Current().Find(key));
        JournalBackend::Compact(Journal(), now);
        report << "OK " << coins << " " << bombs << " " << levelUps << " " << (whole ? 1 : 0) << " "
               << (running.empty() ? 0 : 1) << " " << pieces << " " << data->GetScore() << "\n";
        report.close();
        _exit(0);
    }

    int SpendCount() const {
        std::ifstream in(Spends());
        int n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    }

};

TEST_F(GameKill, EveryRestartFindsAWholeSavedStateAndNoBalanceLostOrGrantedTwice) {
    const int rounds = EnvInt("TAVIX_KILL_ROUNDS", 3);
    const unsigned seed = static_cast<unsigned>(EnvInt("TAVIX_KILL_SEED", 20261229));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> killMs(150, 1500);
    int lastCoins = -1, lastBombs = -1, lastLevelUps = -1;
    size_t batches = 0;
    int cutBatches = 0, savedBoards = 0, maxPieces = 0, maxScore = 0, lastTries = 0, itemTries = 0, itemsUsed = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round));
        const int status = RunChild([&] { Play(seed + static_cast<unsigned>(round), round == 0); },
                                    std::chrono::milliseconds(killMs(rng)));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the player stopped on its own (status " << status << ")";

        batches += JournalBackend::Replay(Journal()).batches - (round > 0 ? 1 : 0);  // less the compacted state
        const int check = RunChild([&] { Check(); }, std::chrono::milliseconds(0));
        std::ifstream in(Report());
        std::string word, rest;
        in >> word;
        std::getline(in, rest);
        ASSERT_TRUE(WIFEXITED(check) && WEXITSTATUS(check) == 0) << "restart: " << word << rest;
        std::istringstream figures(rest);
        int coins = 0, bombs = 0, levelUps = 0, whole = 0, board = 0, pieces = 0, score = 0;
        figures >> coins >> bombs >> levelUps >> whole >> board >> pieces >> score;
        maxPieces = std::max(maxPieces, pieces);
        maxScore = std::max(maxScore, score);
        // The scripted player buys nothing, so coins never go down, and each item count goes
        // down by at most the items it tried to use.
        const int tries = SpendCount() - lastTries;
        lastTries += tries;
        itemTries += tries;
        itemsUsed += std::max(0, lastBombs - bombs) + std::max(0, lastLevelUps - levelUps);
        EXPECT_GE(coins, lastCoins);
        if (lastBombs >= 0) {
            EXPECT_GE(bombs + levelUps + tries, lastBombs + lastLevelUps);
        }
        lastCoins = coins, lastBombs = bombs, lastLevelUps = levelUps;
        cutBatches += whole ? 0 : 1;
        savedBoards += board;
    }
    // Each restart compacts the journal, so the writes are counted round by round.
    std::printf("kill rounds %d: %zu writes, %d kills inside a write, %d restarts onto a saved board "
                "(at most %d pieces), score up to %d, coins %d, %d item tries, %d items used\n",
                rounds, batches, cutBatches, savedBoards, maxPieces, maxScore, lastCoins, itemTries, itemsUsed);
    EXPECT_GT(batches, 0u) << "the player never wrote anything: nothing was tested";
}

}  // namespace
