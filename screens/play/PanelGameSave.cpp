#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/PrefBatch.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "game/environment/GameEnvironment.h"
#include "game/save/SavedGame.h"
#include "game/settings/GameSettings.h"
#include "game/turn/BoardSettle.h"
#include "game/units/UnitBase.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "screens/play/PanelGame.h"
#include "ui/navigation/UINavigationController.h"

namespace {

// Where a running-game text that could not be read is kept for a developer to look at.
constexpr const char* kRejectedKey = "_GAMEDATA_REJECTED";

SavedGame CurrentSave(const PanelGame& p, const std::vector<UnitBase*>* leaveOut, const UnitBase* levelUpTarget) {
    GameData* data = GameData::instance();
    const GameModel& m = *p.model;
    SavedGame g;
    g.stage = p.stage;
    g.goal = p.goal;
    g.mergeCount = data->GetMergeCount();
    g.userLevel = data->GetUserLevel();
    g.score = data->GetScore();
    const UnitBase* curr = m.currUnit.get();
    // A level-up under way is saved as done: its target one level up, capped at the goal as the
    // level-up itself is; a target that reaches the goal so is the goal crate.
    auto pieceData = [&](const UnitBase* u) {
        UnitData d = u->ToUnitData();
        if (u == levelUpTarget && (p.goal <= 0 || d.level < p.goal)) ++d.level;
        return d;
    };
    const UnitBase* goalUnit = nullptr;
    for (const auto& r : m.units)
        if (const UnitBase* u = r.get(); u && u->type() == UnitType::Block && pieceData(u).level == p.goal) {
            goalUnit = u;
            break;
        }
    if (goalUnit) g.goalUnit = pieceData(goalUnit);
    g.units.reserve(m.units.size());
    for (const auto& r : m.units) {
        UnitBase* u = r.get();
        if (!u || u == goalUnit || u == curr) continue;
        if (leaveOut && std::find(leaveOut->begin(), leaveOut->end(), u) != leaveOut->end()) continue;
        g.units.push_back(pieceData(u));
    }
    const UnitBase* hand = m.isItemMode() && m.keepedUnit() ? m.keepedUnit() : curr;
    if (hand) g.currUnit = hand->ToUnitData();
    g.queue = p.unitQueue;
    g.guestId = data->guestId;
    g.reviveCount = data->GetReviveCount();
    return g;
}

}  // namespace

void PanelGame::WriteGameStatus(const std::vector<UnitBase*>* leaveOut, const UnitBase* levelUpTarget) {
    if (!model) return;
    Engine::PrefBatch batch;
    GameData* data = GameData::instance();
    data->SetGameData(CurrentSave(*this, leaveOut, levelUpTarget).Write());
    // A running game now holds the skip it started from.
    data->SetPendingSkip(-1);
    // A collected piece leaves the saved board in the transaction that keeps what it paid.
    collectBatch.reset();
}

void PanelGame::SaveGameStatus() { WriteGameStatus(nullptr, nullptr); }

void PanelGame::SaveRevivedGame() {
    if (!model) return;
    // The board the retry will lay out (before its shuffle), with nothing in hand.
    std::vector<UnitData> blocks;
    for (const auto& r : model->units)
        if (const UnitBase* u = r.get(); u && u->type() == UnitType::Block && u->level > 0) blocks.push_back(u->ToUnitData());
    SavedGame g = CurrentSave(*this, nullptr, nullptr);
    g.goalUnit.reset();
    g.currUnit.reset();
    g.units = RevivedBoard(std::move(blocks));
    GameData::instance()->SetGameData(g.Write());
}

void PanelGame::SaveGameStatus_ItemBomb(const std::vector<UnitBase*>& targets) { WriteGameStatus(&targets, nullptr); }

void PanelGame::SaveGameStatus_ItemLevelUp(UnitBase* target) { WriteGameStatus(nullptr, target); }

void PanelGame::RestoreGameStatus(bool passAppResume) {
    GameData* data = GameData::instance();
    const std::string text = data->GetGameData();
    Engine::Log::Info("RestoreGameStatus():: " + text);
    bool restored = false;
    if (!text.empty()) {
        // The stored text stays until the rebuild stores its own, so that a process ended in
        // between finds the same game at the next start.
        try {
            MakeSavedStage(text, passAppResume);
            restored = true;
        } catch (const SavedGameError& e) {
            // Nothing was applied: the text is kept aside and a new game begins.
            Engine::Log::Error(std::string("RestoreGameStatus():: unreadable running game, a new game starts: ") +
                               e.what());
            Tavix::EncryptedPlayerPrefs::SetString(kRejectedKey, text);
            data->ClearGameData();
        } catch (...) {
            // A rebuild that fails half-way is not tried again at every start.
            data->ClearGameData();
            throw;
        }
    }
    if (!restored) {
        int startStage = 1;
        int firstLevel = 0;
        const std::vector<int>& skipped = GameSettings::instance()->skippedGoals();
        // A skip bought before a restart is still stored.
        if (Game::skipStageId <= 0) Game::skipStageId = data->GetPendingSkip();
        if (Game::skipStageId > 0 && static_cast<size_t>(Game::skipStageId) <= skipped.size()) {
            const int skipGoal = skipped[static_cast<size_t>(Game::skipStageId - 1)];
            if (data->GetLastClearedGoal(GameSettings::instance()->initialGoalA()) < skipGoal) {
                data->SetLastPlayedGoal(skipGoal);
                data->SetLastClearedGoal(skipGoal);
            }
            startStage = 2;
            for (int s = 1; s <= 10; ++s)
                if (GetGoalLevel(s) == skipGoal) {
                    startStage = s + 1;
                    break;
                }
            firstLevel = skipGoal;
        } else if (Game::skipStageId > 0) {
            Engine::Log::Error("RestoreGameStatus():: no skip goal " + std::to_string(Game::skipStageId));
        }
        Engine::Ref<PanelGame> self(this);
        OpenStageStart(startStage, [self, startStage, firstLevel] {
            if (PanelGame* p = self.get()) p->MakeStage(startStage, {}, firstLevel);
        });
    }
    Engine::Log::Info("RestoreGameStatus():: " + data->GetGameData());
}

void PanelGame::MakeSavedStage(const std::string& data, bool passAppResume) {
    // Read and checked in full before anything changes.
    const SavedGame saved = SavedGame::Read(data, model->env);
    // A stage in progress is played to the goal the game works out, which a board already at it
    // could never clear.
    if (!saved.goalUnit) saved.CheckBelowGoal(GetGoalLevel(saved.stage));
    GameData* gd = GameData::instance();
    gd->ResetGuestId(saved.guestId.value_or(gd->guestId));
    gd->SetScore(saved.score);
    gd->SetUserLevel(gd->GetUserLevel(), condLevelUpMergeCount, gd->GetMergeCount());
    gd->ResetReviveCount(saved.reviveCount.value_or(0));
    UnitBase::ResetInitialHash();

    unitQueue = saved.queue;
    if (saved.currUnit) unitQueue.insert(unitQueue.begin(), UnitData(saved.currUnit->type, saved.currUnit->level));
    std::vector<std::string> items;
    for (const UnitData& d : saved.units) items.push_back(SavedGame::PieceText(d));
    std::vector<UnitData> pieces = ParseRemainUnits(items);

    Engine::Ref<PanelGame> self(this);
    if (saved.goalUnit) {
        std::erase_if(pieces, [](const UnitData& d) { return d.type != UnitType::Block; });
        ToggleBlocker(true);
        waitNextStage = true;
        // Stored again at once, so that leaving at the stage start keeps the run.
        gd->SetGameData(data);
        const int next = NextStage(saved.stage);
        OpenStageStart(next, [self, next, pieces] {
            PanelGame* p = self.get();
            if (!p) return;
            p->MakeStage(next, pieces, 0);
            p->waitNextStage = false;
            p->ToggleBlocker(false);
        });
        return;
    }

    stage = saved.stage;
    goal = GetGoalLevel(stage);
    // The goal in play, as a new stage records it: the reports of this game name it.
    gd->SetLastPlayedGoal(goal);
    SetupUnitLevelRange(stage);
    env->SetGoal(goal);
    model->units.clear();
    for (const UnitData& d : pieces) SpawnSerializedUnit(d, true);
    model->ReorderUnits(model->currUnit.get(), true);
    const bool noChest = std::none_of(pieces.begin(), pieces.end(), [](const UnitData& d) { return d.type == UnitType::Chest; });
    env->StartChestTime(noChest);
    SaveGameStatus();
    isClear = false;

    auto play = [self] {
        PanelGame* p = self.get();
        if (!p) return;
        p->isReady = true;
        p->CheckMove(nullptr).Forget();
        p->WaitFirstEndOfMovingAsync().Forget();
    };
    Tavix::UINavigationController* nav = navigator();
    if (passAppResume || (nav && nav->prevScene())) {
        play();
        return;
    }
    Tavix::UIPanelController* resume = PushPanel("resume");
    if (!resume) {
        play();
        return;
    }
    Engine::EventDelegate::Add(resume->onClose, play, true);
}

std::vector<UnitData> PanelGame::ParseRemainUnits(const std::vector<std::string>& items) const {
    std::vector<UnitData> records;
    for (const std::string& item : items) {
        UnitData d = SavedGame::ParsePiece(item);
        if (d.x < 0 || d.x >= model->gridCols() || d.y < 0 || d.y > model->gridRows())
            throw SavedGameError("cell outside the board in \"" + item + "\"");
        records.push_back(d);
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const UnitData& a, const UnitData& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    return BoardSettle::Settle(records, model->gridRows(), model->gridCols());
}

UnitBase* PanelGame::SpawnSerializedUnit(const UnitData& data, bool spawnExtraUnit) {
    if (data.type != UnitType::Block && !spawnExtraUnit) return nullptr;
    return PlaceUnit(data.type, data.level, data.x, data.y);
}

UnitBase* PanelGame::SpawnSerializedUnit(const std::string& data, bool spawnExtraUnit) {
    if (data.empty()) return nullptr;
    return SpawnSerializedUnit(SavedGame::ParsePiece(data), spawnExtraUnit);
}
