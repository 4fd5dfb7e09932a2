#pragma once
// Runs the play scene in child processes over one data folder, as separate starts of the game
// would: each child opens the store file itself and ends by a signal or by _exit, and the parent
// process never builds a scene.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "content/language/LanguagePack.h"
#include "content/scenes/TitleScenes.h"
#include "game/save/SavedGame.h"
#include "screens/play/PlayFixture.h"
#include "ui/animation/WidgetAnimationBindings.h"
#include "ui/localisation/LanguageSettings.h"

class ProcessFixture : public PlayFixture {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("process_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path StoreFile() const { return dir / "preferences.sqlite"; }
    std::filesystem::path Report() const { return dir / "report"; }

    // Builds the game's scenes and loads `first` as the executable does (the splash) or straight
    // into play; the tutorial counts as done.
    void StartScene(const std::string& first = GameScenes::kGame) {
        Engine::Log::SetEcho(false);
        Engine::Screen::SetSize(540, 960);
        Engine::DataFolder::SetPath(dir);
        G::ResetForTests();
        ResetNavigation();
        LanguagePack::Register();
        Tavix::LanguageSettings::instance()->Init();
        Tavix::WidgetAnimationBindings::Install();
        GameData::instance()->SetTutorialFlag("tutorial_show");
        GameScenes::Register();
        TitleScenes::Register();
        GameScenes::LoadFirst(first);
        world.Step(kDt);
        game = FindGame();
    }

    // A child's verdict: "OK ..." or "FAIL why" in the report, exit status 0 or 1.
    [[noreturn]] void Finish(const std::string& line, bool ok) {
        std::ofstream report(Report());
        report << (ok ? "OK " : "FAIL ") << line << "\n";
        report.close();
        _exit(ok ? 0 : 1);
    }
    // The report's first word and the rest of its line.
    std::pair<std::string, std::string> ReadReport() const {
        std::ifstream in(Report());
        std::string word, rest;
        in >> word;
        std::getline(in, rest);
        return {word, rest};
    }

    // How a running game read back after a start differs from the one saved before it; empty
    // when it is the same game: stage, score, the pieces on the board (with their cells when
    // `cells`, else only kind and level, for a board saved while pieces fell), and the pieces to
    // come in order, the one in hand first (a restore puts it back at the head of the queue).
    static std::string GameDifference(const SavedGame& before, const SavedGame& after, bool cells) {
        using Piece = std::tuple<int, int, int, int>;
        auto board = [cells](const SavedGame& g, bool dropSpareRow) {
            std::vector<Piece> v;
            for (const UnitData& d : g.units)
                if (!dropSpareRow || d.y < 7)  // the spare row above the board is not restored
                    v.emplace_back(static_cast<int>(d.type), d.level, cells ? d.x : 0, cells ? d.y : 0);
            std::sort(v.begin(), v.end());
            return v;
        };
        auto lineup = [](const SavedGame& g) {
            std::vector<std::pair<int, int>> v;
            if (g.currUnit) v.emplace_back(static_cast<int>(g.currUnit->type), g.currUnit->level);
            for (const UnitData& d : g.queue) v.emplace_back(static_cast<int>(d.type), d.level);
            return v;
        };
        if (before.stage != after.stage)
            return "stage " + std::to_string(before.stage) + " came back as " + std::to_string(after.stage);
        if (before.score != after.score)
            return "score " + std::to_string(before.score) + " came back as " + std::to_string(after.score);
        if (board(before, true) != board(after, false)) return "the pieces on the board differ";
        if (lineup(before) != lineup(after)) return "the piece in hand or the queue differs";
        return {};
    }

    // Runs body in a child; with killAfter, sends SIGKILL then unless it ended before. Answers
    // the wait status.
    template <class F>
    static int RunChild(F body, std::chrono::milliseconds killAfter) {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) body();
        int status = 0;
        if (killAfter.count() > 0) {
            // Poll so a child that dies on its own is seen as such, not as our kill.
            const auto until = std::chrono::steady_clock::now() + killAfter;
            while (std::chrono::steady_clock::now() < until) {
                if (::waitpid(pid, &status, WNOHANG) == pid) return status;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            ::kill(pid, SIGKILL);
        }
        ::waitpid(pid, &status, 0);
        return status;
    }
};
