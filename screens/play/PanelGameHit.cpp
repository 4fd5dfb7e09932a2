/*
 * Resolves what happens where resting pieces touch: equal blocks merge, coins merge, coins and
 * chests are collected, and bombs and level-up pieces act on the piece below. CheckHit lists the
 * grid in action-id order and CheckHitOne picks the rules for one piece from its left, right and
 * bottom neighbours. Scores and rewards are credited at once, while level rises and the removal of
 * absorbed pieces wait in completions that run after the motions. Until then the dirty flag and
 * the moving state keep a second rule from taking the same piece. Coin and chest credits open
 * collectBatch first.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/GameData.h"
#include "game/environment/GameEnvironment.h"
#include "game/settings/Constants.h"
#include "game/units/UnitBase.h"
#include "screens/play/PanelGame.h"
#include "screens/rewards/VPanelRewardChest.h"
#include "ui/tween/TweenUtil.h"

namespace {

Engine::Vector3 PosOf(const UnitBase* u) { return u->transform()->localPosition(); }

std::string UnitText(const UnitBase* u) {
    return u->ToString() + "[" + std::string(UnitTypeName(u->type())) + ":" + std::to_string(u->level) + "]";
}

// Grid scan order: top row first, left to right. A stable sort over it keeps equal action ids in
// that order, so a board always resolves the same way.
std::vector<UnitBase*> ScanGrid(const GameModel& m) {
    std::vector<UnitBase*> list;
    list.reserve(m.units.size());
    for (int y = 0; y < m.gridRows(); ++y)
        for (int x = 0; x < m.gridCols(); ++x)
            if (UnitBase* u = m.GetUnit(x, y)) list.push_back(u);
    return list;
}

// Highest action id first. Ids 5, 9, 5 in scan order become 9, 5, 5, with the two fives still in
// scan order.
void SortByActionId(std::vector<UnitBase*>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const UnitBase* a, const UnitBase* b) { return a->actionId > b->actionId; });
}

}  // namespace

UnitBase* PanelGame::GetUnitLeft(const UnitBase* curr) const {
    return curr->x <= 0 ? nullptr : model->GetUnit(curr->x - 1, curr->y);
}
UnitBase* PanelGame::GetUnitRight(const UnitBase* curr) const {
    return curr->x >= model->gridCols() - 1 ? nullptr : model->GetUnit(curr->x + 1, curr->y);
}
// Row 0 is the top, so the piece below is at y + 1. There is no lookup upward: a vertical pair is
// found from its upper piece.
UnitBase* PanelGame::GetUnitBottom(const UnitBase* curr) const {
    return curr->y >= model->gridRows() - 1 ? nullptr : model->GetUnit(curr->x, curr->y + 1);
}

// Accepts null, so neighbours can be passed unchecked. The dirty test keeps a block that is
// already receiving a merge from being absorbed by another one in the same pass.
bool PanelGame::CanMerge(const UnitBase* u1, const UnitBase* u2) const {
    return u1 && u2 && u1->type() == UnitType::Block && u2->type() == UnitType::Block && !u1->isMoving() &&
           !u2->isMoving() && !u1->isDirty && !u2->isDirty && u1->level == u2->level;
}

// Unlike blocks, coins merge whatever their levels are.
bool PanelGame::CanMergeCoin(const UnitBase* u1, const UnitBase* u2) const {
    return u1 && u2 && u1->type() == UnitType::Coin && u2->type() == UnitType::Coin && !u1->isMoving() &&
           !u2->isMoving() && !u1->isDirty && !u2->isDirty;
}

// One hit pass; true when at least one rule ran. The list is a snapshot, and rules run for earlier
// pieces can remove or mark later ones, so the state of each piece is tested again just before its
// turn.
bool PanelGame::CheckHit() {
    std::vector<UnitBase*> list = ScanGrid(*model);
    SortByActionId(list);
    // CheckMerge raises action ids, so the order has to be rebuilt before the loop relies on it.
    if (CheckMerge(list)) SortByActionId(list);
    bool hit = false;
    for (UnitBase* u : list) {
        // A piece released earlier in this pass is no longer on the board.
        if (!IsOnBoard(u) || u->isMoving() || u->isDirty) continue;
        // The grid must still hold this very piece at the coordinates it carries.
        if (model->GetCell(u->x, u->y) != u->hash) continue;
        if (CheckHitOne(u)) hit = true;
    }
    return hit;
}

// Gives blocks with two or more mergeable neighbours precedence, so that they absorb them all in
// one merge. Three equal blocks in a row with ids 5, 3, 1: by id alone the left one would take the
// middle one and strand the right. Here the middle one rises to 33, goes first and takes both.
bool PanelGame::CheckMerge(std::vector<UnitBase*>& units) {
    std::vector<UnitBase*> heads;
    for (UnitBase* u : units) {
        if (u->isMoving() || u->isDirty) continue;
        int n = 0;
        for (UnitBase* o : {GetUnitLeft(u), GetUnitRight(u), GetUnitBottom(u)})
            if (CanMerge(u, o)) ++n;
        if (n >= 2 && std::find(heads.begin(), heads.end(), u) == heads.end()) heads.push_back(u);
    }
    // The same bonus for all keeps the heads in order among themselves: 5 and 8 become 35 and 38.
    for (UnitBase* h : heads) h->SetActionId(h->actionId + 30, true);
    return !heads.empty();
}

// Serves one piece, which is the receiving side of a merge: neighbours travel into it. Answers
// false when no rule applied, so that the caller can tell a resting board from a changed one.
bool PanelGame::CheckHitOne(UnitBase* curr) {
    UnitBase* left = GetUnitLeft(curr);
    UnitBase* right = GetUnitRight(curr);
    UnitBase* bottom = GetUnitBottom(curr);
    if (!left && !right && !bottom) return false;

    // At most one of the two lists fills, since a piece is either a block or a coin.
    std::vector<UnitBase*> blocks, coins;
    for (UnitBase* o : {left, right, bottom}) {
        if (CanMerge(curr, o)) blocks.push_back(o);
        if (CanMergeCoin(curr, o)) coins.push_back(o);
    }
    bool levelUpTop = false, coinContact = false, chestContact = false;
    // A bottom piece still moving or already taken by another rule is served in a later pass:
    // otherwise a coin could be both merged and collected.
    const bool bottomFree = bottom && !bottom->isMoving() && !bottom->isDirty;
    if (bottomFree) {
        // Here the lower piece is the tool and the block resting on it is the one raised.
        levelUpTop = curr->type() == UnitType::Block && bottom->type() == UnitType::LevelUpTop;
        coinContact = !curr->isCoinOrChest() && bottom->type() == UnitType::Coin;
        chestContact = !curr->isCoinOrChest() && bottom->type() == UnitType::Chest;
    }
    // A bomb or level-up piece acts on a bottom piece at rest only: one merging (dirty) or moving
    // is still the merge's, and the piece acts on its result in a later pass.
    const bool selfEffect =
        (curr->type() == UnitType::LevelUp || curr->type() == UnitType::Bomb) && (!bottom || bottomFree);
    const bool effect = levelUpTop || coinContact || chestContact || selfEffect;
    const bool dropped = currDroppedUnit.get() == curr;

    if (blocks.empty() && coins.empty() && !effect) {
        if (dropped && !skipAnimations) env->PlayAnim_DropOnly();
        return false;
    }
    if (!blocks.empty()) {
        if (dropped && !skipAnimations) env->PlayAnim_Merge();
        MergeBlocks(blocks, curr);
    }
    if (!coins.empty()) {
        if (dropped && !skipAnimations) env->PlayAnim_Merge();
        MergeCoins(coins, curr);
    }
    // A block can merge with its sides and still collect the coin or chest under it in the same
    // call.
    if (!effect) return true;

    // A bomb on a coin or chest: the contact is served first, so the piece is credited once
    // and the bomb's removal of it finds it gone.
    if (curr->type() == UnitType::Bomb) {
        if (coinContact) HitCoin(bottom);
        if (chestContact) HitChest(bottom);
        ForceKill(curr, bottom);
        return true;
    }
    // On a coin or chest this finds no block to raise and only spends the piece; the contact below
    // still collects the bottom one.
    if (curr->type() == UnitType::LevelUp) ForceLevelUp(curr, bottom, VfxEffectType::LevelUp);
    // A block that has just merged is dirty with a level rise pending, so the LevelUpTop piece
    // waits for a later pass.
    if (levelUpTop && blocks.empty()) ForceLevelUp(bottom, curr, VfxEffectType::LevelUpTop);
    if (coinContact) HitCoin(bottom);
    if (chestContact) HitChest(bottom);
    return true;
}

// Absorbs the blocks of mergeFrom into mergeTo, one level for each. A level 4 block taking two
// others has n = 2: it scores 4 * 2 = 8 now and asks for two levels when the motions have ended.
void PanelGame::MergeBlocks(const std::vector<UnitBase*>& mergeFrom, UnitBase* mergeTo) {
    mergeTo->SetDirty(true);
    // An empty list still counts as one, giving a single level and a single score step.
    const int n = std::max<int>(1, static_cast<int>(mergeFrom.size()));
    const int L = mergeTo->level;
    GameData* data = GameData::instance();
    data->IncrUserLevelProgress(n);
    data->IncrScore(L * n);
    if (!skipAnimations) env->SpawnScoreEffect(pivotComboMessage.get(), L * n, mergeTo);

    // The completions outlive this call, so they hold Refs and test both the piece and the screen
    // before touching them.
    Engine::Ref<UnitBase> to(mergeTo);
    Engine::Ref<PanelGame> me(this);
    auto complete = [this, me, to, n] {
        UnitBase* t = to.get();
        if (!t || !me) return;
        t->SetDirty(false);
        PlayUnitAnim(t, UnitBase::ANIM_STATE_MERGE_OUT, [this, me, to, n] {
            UnitBase* u = to.get();
            if (!u || !me) return;
            u->IncrLevel(n, goal);
            levelMax = std::max(levelMax, u->level);
            GameData::instance()->AddEarnedUnit(u->level);
            PlayUnitAnim(u, UnitBase::ANIM_STATE_MERGE_NEW, nullptr);
        });
    };
    if (mergeFrom.empty()) {
        env->IncrCombo();
        complete();
    } else {
        for (size_t i = 0; i < mergeFrom.size(); ++i) {
            env->IncrCombo();
            // Only the last piece carries the completion, so the level rises once. Completions run
            // in the order the motions began, so the other absorbed pieces have left the board by
            // then.
            MergeTo(mergeFrom[i], PosOf(mergeTo), i + 1 == mergeFrom.size() ? std::function<void()>(complete) : nullptr);
        }
    }
    SpawnVfxEffect(VfxEffectType::Merge, PosOf(mergeTo));
    Sfx(env->GetComboSFX());
    // The combo has already counted each absorbed piece, so a merge of three blocks adds two to
    // it.
    Vibrate(env->GetCombo() >= 3);
    model->ReorderUnits(mergeTo, false);
}

// Each absorbed coin adds its level + 2, which is what HitCoin would have paid for it, so merging
// loses no value. Levels 1 and 2 into level 3: sum = 3 + 4 = 7, the coin reaches 10 and pays 12,
// the same as 3 + 4 + 5 collected singly.
void PanelGame::MergeCoins(const std::vector<UnitBase*>& mergeFrom, UnitBase* mergeTo) {
    mergeTo->SetDirty(true);
    int sum = 0;
    for (UnitBase* u : mergeFrom) sum += u->level + 2;
    Engine::Ref<UnitBase> to(mergeTo);
    Engine::Ref<PanelGame> me(this);
    auto complete = [this, me, to, sum] {
        UnitBase* t = to.get();
        if (!t || !me) return;
        t->SetDirty(false);
        PlayUnitAnim(t, UnitBase::ANIM_STATE_MERGE_OUT, [this, me, to, sum] {
            UnitBase* u = to.get();
            if (!u || !me) return;
            u->IncrLevel(sum, -1);
            PlayUnitAnim(u, UnitBase::ANIM_STATE_MERGE_NEW, nullptr);
        });
    };
    for (size_t i = 0; i < mergeFrom.size(); ++i) {
        env->IncrCombo();
        MergeTo(mergeFrom[i], PosOf(mergeTo), i + 1 == mergeFrom.size() ? std::function<void()>(complete) : nullptr);
    }
    // With nothing to absorb no motion would run the completion, and the piece would stay dirty.
    if (mergeFrom.empty()) complete();
    SpawnVfxEffect(VfxEffectType::Merge, PosOf(mergeTo));
    Sfx(env->GetComboSFX());
    Vibrate(env->GetCombo() >= 3);
    model->ReorderUnits(mergeTo, false);
}

// Sends a piece into the one absorbing it. It keeps its cell until the completion runs, and
// onFinished is called after it has left the board.
UnitBase* PanelGame::MergeTo(UnitBase* unit, Engine::Vector3 pos, std::function<void()> onFinished) {
    Engine::Ref<UnitBase> self(unit);
    Engine::Ref<PanelGame> me(this);
    auto done = [this, me, self, onFinished = std::move(onFinished)] {
        if (!me) return;
        if (UnitBase* u = self.get()) {
            u->isPlayingTween = false;
            RemoveFromBoard(u);
        }
        // Runs even when the absorbed piece is gone, because it is what clears the receiving
        // piece's dirty flag.
        if (onFinished) onFinished();
    };
    std::function<void()> filed = Deferred(std::move(done));
    if (skipAnimations) {
        unit->isPlayingTween = true;  // moving until its completion runs, as when animated
        // This only files the completion; the removal itself still waits for the flush, as in an
        // animated run.
        filed();
    } else {
        unit->MergeTo(pos, std::move(filed));
    }
    return unit;
}

// The board loses the piece at once; the delay only holds back the visible motion. Null is
// accepted and answered with null.
UnitBase* PanelGame::KillUnit(UnitBase* unit, float delay) {
    if (!unit) return nullptr;
    // A piece already taken off keeps its first motion: removal happens once.
    if (!RemoveFromBoard(unit)) return unit;
    if (!skipAnimations) unit->Kill(delay);
    return unit;
}

// Pays level + 2 coins, so a level 3 coin pays 5. The board test comes before the credit, so a
// coin that has already left is not paid twice.
void PanelGame::HitCoin(UnitBase* item) {
    if (!item) return;
    if (!IsOnBoard(item)) {
        Engine::Log::Warning(" ???? HitCoin(" + UnitText(item) + "):: already collected");
        return;
    }
    // This is logged only; the coin is still paid.
    if (item->isDirty || item->isMoving()) Engine::Log::Warning(" ???? HitCoin(" + UnitText(item) + ")");
    // Must come before the credit, so that the payment is stored together with the board that no
    // longer holds the coin.
    BeginCollect();
    GameData::instance()->IncrItem(ProductItemType::coin, item->level + 2, false);
    Sfx("SFX_get_coin");
    SpawnVfxEffect(VfxEffectType::Coin, PosOf(item));
    KillUnit(item, 0.0f);
}

void PanelGame::HitChest(UnitBase* item) {
    if (!item || !IsOnBoard(item)) return;
    env->StartChestTime(false);
    Sfx("SFX_get_chest");
    SpawnVfxEffect(VfxEffectType::Chest, PosOf(item));
    // Drawn and queued now, with the board save that drops the chest; the panel only shows it.
    BeginCollect();
    // The index drawn from the weights also selects the product, so CHEST_WEIGHTS and CHESTS must
    // keep matching order.
    const int index = random.RandomChoice(Constants::CHEST_WEIGHTS, Constants::CHEST_WEIGHT_SUM);
    const ChestProduct reward = Constants::CHESTS[static_cast<size_t>(index)];
    GameData::instance()->IncrItem(reward.type, reward.amount, true);
    Engine::Ref<Engine::Component> self(this);
    // May run after the chest delay, when the screen can be gone. Then only the panel is dropped,
    // as the reward is already credited.
    auto queueReward = [this, self, reward] {
        if (!self) return;
        AddPanelQueue([this, reward]() -> Tavix::UIPanelController* {
            Tavix::UIPanelController* panel = PushPanel("reward_chest");
            InitPanel<VPanelRewardChest>(panel, reward);
            return panel;
        });
    };
    if (skipAnimations) queueReward();
    else Tavix::TweenUtil::DelayCall(env->tweenChestDelay(), queueReward);
    KillUnit(item, 0.0f);
}

void PanelGame::BeginCollect() {
    // Several pieces collected before one save share the batch; replacing an open one would end it
    // early.
    if (!collectBatch) collectBatch = std::make_unique<Engine::PrefBatch>();
}

// Spends the bomb in every case. Without a target it goes off alone, and a target that is no block
// goes by itself. A block takes the other blocks of its level that are not moving with it: on a
// level 5 block, all resting level 5 blocks leave.
void PanelGame::ForceKill(UnitBase* item, UnitBase* target) {
    if (!target) {
        Engine::Log::Warning("[FAILED] ForceKill():: `" + std::string("NULL") +
                             "` is NULL or `target.type != UnitType.Block`");
        Sfx("SFX_vfx_bomb_explode");
        if (item) SpawnVfxEffect(VfxEffectType::Bomb, PosOf(item));
        KillUnit(item, 0.0f);
        return;
    }
    const float delay = env->tweenBombDelay();
    if (target->type() != UnitType::Block) {
        KillUnit(target, delay);
        SpawnVfxEffect(VfxEffectType::Bomb, PosOf(target));
        KillUnit(item, 0.0f);
        return;
    }
    // Gathered before the first removal, because KillUnit changes the grid that the scan reads.
    std::vector<UnitBase*> same;
    for (UnitBase* u : ScanGrid(*model))
        if (u != target && u->type() == UnitType::Block && !u->isMoving() && u->level == target->level)
            same.push_back(u);
    KillUnit(target, delay);
    SpawnVfxEffect(VfxEffectType::Bomb, PosOf(target));
    for (UnitBase* u : same) {
        KillUnit(u, delay);
        SpawnVfxEffect(VfxEffectType::BombOther, PosOf(u));
    }
    // Added only after the loop, which would otherwise show a second effect on the target; the
    // save has to leave it out too.
    same.push_back(target);
    SaveGameStatus_ItemBomb(same);
    KillUnit(item, 0.0f);
}

// Raises one block by a level and spends the item, which is spent even when there is no block to
// raise. The score uses the level before the rise: a level 6 block scores 6.
void PanelGame::ForceLevelUp(UnitBase* item, UnitBase* target, VfxEffectType effectType) {
    if (!target || target->type() != UnitType::Block) {
        Engine::Log::Warning("[FAILED] ForceLevelUp():: `" +
                             std::string(target ? UnitText(target) : std::string("NULL")) +
                             "` is NULL or `target.type != UnitType.Block`");
        Sfx("SFX_vfx_mergeup_explode");
        if (item) SpawnVfxEffect(effectType, PosOf(item));
        KillUnit(item, 0.0f);
        return;
    }
    if (!skipAnimations) env->PlayAnim_Merge();
    SpawnVfxEffect(effectType, PosOf(target));
    // Keeps the block out of merges until the callback below has raised it.
    target->SetDirty(true);
    GameData* data = GameData::instance();
    data->IncrUserLevelProgress(1);
    data->IncrScore(target->level);
    if (!skipAnimations) env->SpawnScoreEffect(pivotComboMessage.get(), target->level, target);
    env->IncrCombo();
    Sfx("SFX_vfx_mergeup_explode");
    Engine::Ref<UnitBase> to(target);
    Engine::Ref<PanelGame> me(this);
    PlayUnitAnim(
        target, UnitBase::ANIM_STATE_MERGE_OUT,
        [this, me, to] {
            UnitBase* u = to.get();
            if (!u || !me) return;
            u->SetDirty(false);
            u->IncrLevel(1, goal);
            levelMax = std::max(levelMax, u->level);
            GameData::instance()->AddEarnedUnit(u->level);
            PlayUnitAnim(u, UnitBase::ANIM_STATE_MERGE_NEW, nullptr);
            SpawnVfxEffect(VfxEffectType::Merge, PosOf(u));
            Sfx(env->GetComboSFX());
            Vibrate(env->GetCombo() >= 3);
            model->ReorderUnits(u, false);
        },
        env->tweenLevelUpTopDelay());
    // The rise is still pending here, so the save writes the target one level above what the block
    // now shows.
    SaveGameStatus_ItemLevelUp(target);
    KillUnit(item, 0.0f);
}
