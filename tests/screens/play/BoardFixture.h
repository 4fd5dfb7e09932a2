#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/templates/BoardTemplates.h"
#include "content/templates/GameTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/effects/PrefabPool.h"
#include "game/environment/GameEnvironment.h"
#include "game/units/UnitBase.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/play/PanelGame.h"

// The play screen over the authored board scene on a headless frame loop, without navigator or
// start-up: boards are written as text, a piece is landed in a column and the turn is stepped
// until it ends.
//
// Board text: gridRows lines of gridCols cells; "." empty, a number a block of that level, "c3"
// a coin of level 3, "h" a chest, "t" a level-up-top piece, "b" a bomb, "u" a level-up piece.
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        GameTemplates::Register();
        UnitBase::ResetInitialHash();
        logId = Engine::Log::AddListener([this](const Engine::LogMessage& m) {
            if (m.level >= Engine::LogLevel::Warning) logs.push_back(m.text);
        });
        GameData::instance()->ClearGameData();
        root = Tavix::PrefabUtil::Instantiate(std::string(BoardTemplates::kBoardScene));
        env = root->GetComponent<GameEnvironment>();
        ASSERT_NE(env, nullptr);
        // Left inactive: the screen never wakes, so nothing of its start-up runs.
        screenObject = Engine::GameObject::Create("PanelGame");
        screenObject->SetActive(false);
        game = screenObject->AddComponent<PanelGame>();
        game->env = env;
        game->model = std::make_unique<GameModel>(env->grid());
        game->random.Seed(7);
        env->onCombo().AddListener({game, &PanelGame::OnCombo});
        env->onChest().AddListener({game, &PanelGame::OnChest});
        game->stage = 1;
        game->goal = 8;
        game->unitLevelMin = 1;
        game->unitLevelMax = 4;
        game->isReady = true;
    }
    void TearDown() override {
        Engine::Log::RemoveListener(logId);
        GameData::instance()->ClearGameData();
    }

    GameModel& model() { return *game->model; }

    static UnitData ParseCell(const std::string& t, int x, int y) {
        switch (t[0]) {
            case 'c': return UnitData(UnitType::Coin, std::stoi(t.substr(1)), x, y);
            case 'h': return UnitData(UnitType::Chest, 1, x, y);
            case 't': return UnitData(UnitType::LevelUpTop, 1, x, y);
            case 'b': return UnitData(UnitType::Bomb, 1, x, y);
            case 'u': return UnitData(UnitType::LevelUp, 1, x, y);
            default: return UnitData(UnitType::Block, std::stoi(t), x, y);
        }
    }
    static std::string CellText(const UnitBase* u) {
        switch (u->type()) {
            case UnitType::Coin: return "c" + std::to_string(u->level);
            case UnitType::Chest: return "h";
            case UnitType::LevelUpTop: return "t";
            case UnitType::Bomb: return "b";
            case UnitType::LevelUp: return "u";
            case UnitType::Block: break;
        }
        return std::to_string(u->level);
    }

    // Places the pieces of a board text where they stand (no fall).
    void SetBoard(const std::string& text) {
        std::istringstream in(text);
        std::string token;
        for (int y = 0; y < model().gridRows(); ++y)
            for (int x = 0; x < model().gridCols(); ++x) {
                ASSERT_TRUE(in >> token) << "board text too short";
                if (token != ".") {
                    ASSERT_NE(game->SpawnSerializedUnit(ParseCell(token, x, y), true), nullptr);
                }
            }
    }

    // The board as text, the piece in hand left out.
    std::string Board() {
        std::string out;
        for (int y = 0; y < model().gridRows(); ++y) {
            for (int x = 0; x < model().gridCols(); ++x) {
                const UnitBase* u = model().GetUnit(x, y);
                if (u && u == model().currUnit.get()) u = nullptr;
                out += (x ? " " : "") + (u ? CellText(u) : std::string("."));
            }
            out += "\n";
        }
        return out;
    }
    static std::string Rows(std::initializer_list<const char*> rows) {
        std::string out;
        for (const char* r : rows) out += std::string(r) + "\n";
        return out;
    }

    // Takes the piece in hand off the board, as if it had never come.
    void DiscardHand() {
        UnitBase* u = model().currUnit.get();
        if (!u) return;
        if (model().GetCell(u->x, u->y) == u->hash) model().grids[static_cast<size_t>(u->y)][static_cast<size_t>(u->x)] = 0;
        model().ReleaseUnit(u);
    }

    int LandingRow(int col) {
        int row = 0;
        while (row + 1 < model().gridRows() && model().GetCell(col, row + 1) == 0) ++row;
        return row;
    }

    // Lands a piece at the top of the pile in col and starts its turn.
    UnitBase* Land(UnitData piece, int col) {
        DiscardHand();
        UnitBase* u = game->PlaceUnit(piece.type, piece.level, col, LandingRow(col));
        game->OnDropFinished(u);
        return u;
    }

    // Steps until the turn has ended (or a limit), answers the frames taken.
    int RunTurn(int maxFrames = 60 * 30) {
        int frames = 0;
        do {
            world.Step(1.0f / 60.0f);
            ++frames;
        } while (game->isWaitingDropAndHit && frames < maxFrames);
        EXPECT_FALSE(game->isWaitingDropAndHit) << "the turn did not end";
        return frames;
    }
    void Run(float seconds) { world.Steps(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Engine::World world;
    Engine::GameObject* root = nullptr;
    GameEnvironment* env = nullptr;
    Engine::GameObject* screenObject = nullptr;
    PanelGame* game = nullptr;
    std::vector<std::string> logs;
    int logId = 0;
};
