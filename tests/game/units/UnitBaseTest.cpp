/*
 * Sets single pieces falling, swiping, merging, shrinking or animating on a headless board and
 * checks what they report and where they end. Run advances 60 frames for each second asked, so
 * durations are bracketed by a check just before and one just after. Pieces answer through relays,
 * logged here as ordered strings, and through completion callbacks, some of which run inside the
 * very call that was given them. A falling block's row advances only through the StepDown listener
 * a test adds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TextRenderer.h"
#include "game/units/PieceFixture.h"
#include "game/units/UnitBlock.h"
#include "game/units/UnitCoin.h"

namespace {

// Records the relays of a piece in the order they are raised.
struct RelayLog {
    std::vector<std::string> events;
    // The listeners keep this log's address, so it has to stay in place for as long as the piece
    // can still raise a relay.
    void Watch(UnitBase* u) {
        u->onDropped().AddListener({this, [this](UnitBase* p) { events.push_back("dropped:" + std::to_string(p->y)); }});
        u->onDropFinished().AddListener({this, [this](UnitBase*) { events.push_back("finished"); }});
        u->onHitCoin().AddListener({this, [this](UnitBase* c) { events.push_back("coin:" + std::to_string(c->y)); }});
        u->onHitChest().AddListener({this, [this](UnitBase* c) { events.push_back("chest:" + std::to_string(c->y)); }});
    }
};

using UnitLife = PieceFixture;

TEST_F(UnitLife, BlockFallsOneRowPerTweenUntilItLandsThenGoesBackToItsPool) {
    UnitBase* block = Spawn(UnitType::Block, 3, 2, 3);  // empty column: lands on row 6
    RelayLog log;
    log.Watch(block);
    // A block's row advances only here, once per relay. The log expects 4 for the first step from
    // row 3, so this listener, though added after the log's, has to run before it.
    block->onDropped().AddListener({&model, [this](UnitBase* u) { StepDown(u); }});
    EXPECT_EQ(block->bottom, 6);

    block->Drop();
    EXPECT_TRUE(block->isPlayingTween);
    Run(0.5f);
    EXPECT_TRUE(log.events.empty()) << "a row takes the whole drop duration";
    // 30 frames and then 33 make 63, just past one second and enough for one row; the 120 that
    // follow make 183, enough for the three rows from 3 to 6.
    Run(0.55f);
    ASSERT_EQ(log.events, std::vector<std::string>{"dropped:4"});
    Run(2.0f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"dropped:4", "dropped:5", "dropped:6", "finished"}));
    EXPECT_FALSE(block->isPlayingTween);
    EXPECT_NEAR(block->transform()->localPosition().y, model.GetRealY(6), 1e-4);

    int spawned = Spawned(UnitType::Block);
    block->Release();
    EXPECT_EQ(Spawned(UnitType::Block), spawned - 1);
    EXPECT_TRUE(model.units.empty()) << "a pooled piece is never listed on the board";
    Run(1.0f);
    EXPECT_EQ(log.events.size(), 4u) << "relays of a released piece stay silent";
}

TEST_F(UnitLife, BlockOnItsLandingRowFinishesAtOnceWithoutATween) {
    UnitBase* block = Spawn(UnitType::Block, 1, 0, 6);
    RelayLog log;
    log.Watch(block);
    // No frame runs between this call and the checks, so the finish is raised inside Drop itself;
    // whoever waits for it must be listening beforehand.
    block->Drop();
    EXPECT_EQ(log.events, std::vector<std::string>{"finished"});
    EXPECT_FALSE(block->isPlayingTween);
    EXPECT_FALSE(block->tweenMove);
}

TEST_F(UnitLife, FallingKindsDropToTheirLandingHeightInOneTween) {
    for (UnitType t : {UnitType::Coin, UnitType::Chest, UnitType::LevelUpTop}) {
        UnitBase* u = Spawn(t, 0, 1, 0);
        RelayLog log;
        log.Watch(u);
        u->Drop();
        Run(0.9f);
        EXPECT_TRUE(log.events.empty());
        Run(0.2f);
        EXPECT_EQ(log.events, std::vector<std::string>{"finished"}) << UnitTypeName(t);
        EXPECT_NEAR(u->transform()->localPosition().y, model.GetRealY(6), 1e-4);
        EXPECT_FALSE(u->isMoving());
        u->Release();
    }
}

TEST_F(UnitLife, SwipeDropReportsPassedCoinsAndChestsOnceEachInOrder) {
    Spawn(UnitType::Coin, 0, 3, 2);
    Spawn(UnitType::Chest, 0, 3, 4);
    UnitBase* block = Spawn(UnitType::Block, 5, 3, 0);
    RelayLog log;
    log.Watch(block);
    bool done = false;
    block->ClearMotion();
    // The end of a swipe is told through the callback alone: the log gets neither a dropped nor a
    // finished relay, only the pieces passed, from the top row down.
    block->ForceDropTo(CellPos(3, 6), [&] { done = true; });
    Run(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(log.events, (std::vector<std::string>{"coin:2", "chest:4"}));

    // A coin dropped the same way reports nothing.
    UnitBase* coin = Spawn(UnitType::Coin, 1, 3, 0);
    RelayLog coinLog;
    coinLog.Watch(coin);
    coin->ForceDropTo(CellPos(3, 6));
    Run(0.5f);
    EXPECT_TRUE(coinLog.events.empty());
}

TEST_F(UnitLife, SwipeDropFromBetweenTwoRowsReportsTheCoinInTheRowItAlreadyOverlaps) {
    // Column 3 from row 4 down: a coin, a chest, a level-5 block; the crate starts 0.3 below row 3.
    Spawn(UnitType::Coin, 1, 3, 4);
    Spawn(UnitType::Chest, 0, 3, 5);
    Spawn(UnitType::Block, 5, 3, 6);
    UnitBase* block = SpawnAt(UnitType::Block, 4, 3, 3, CellPos(3, 3) - Engine::Vector3(0, 0.3f, 0));
    RelayLog log;
    log.Watch(block);
    block->ClearMotion();
    // The cell says row 3 but the piece already reaches into row 4, so counting only rows entered
    // during the motion would miss the coin. The chest in the target row counts as passed; the
    // block beyond it does not.
    block->ForceDropTo(CellPos(3, 5));
    Run(0.5f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"coin:4", "chest:5"}));
}

TEST_F(UnitLife, AnAnimationCutShortByAnotherStillRunsItsCompletionAStopDoesNot) {
    UnitBase* block = Spawn(UnitType::Block, 2, 1, 6);
    std::vector<std::string> done;
    block->PlayAnim(UnitBase::ANIM_STATE_MERGE_OUT, [&] { done.push_back("first"); });
    Run(0.05f);
    ASSERT_TRUE(done.empty());
    // Starting a new animation first settles the old one: its completion runs inside this call,
    // while the new one's waits for its own end.
    block->PlayAnim(UnitBase::ANIM_STATE_MERGE_NEW, [&] { done.push_back("second"); });
    EXPECT_EQ(done, std::vector<std::string>{"first"}) << "the cut animation's completion runs at once";
    EXPECT_TRUE(block->isPlayingAnim);
    Run(3.0f);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(block->isPlayingAnim);

    block->PlayAnim(UnitBase::ANIM_STATE_MERGE_OUT, [&] { done.push_back("stopped"); });
    // Stopping discards the pending completion. The next PlayAnim shows it is forgotten and not
    // merely late, since a completion still stored would run when another animation starts.
    block->ClearMotion();
    block->PlayAnim(UnitBase::ANIM_STATE_MERGE_NEW, nullptr);
    Run(3.0f);
    EXPECT_EQ(done.size(), 2u) << "a stopped animation's completion never runs";
}

TEST_F(UnitLife, MoveToItsOwnPlaceAnswersAtOnceAndStillActs) {
    UnitBase* block = Spawn(UnitType::Block, 2, 1, 6);
    int before = block->actionId;
    std::vector<bool> moved;
    // An offset of 0.005 on each axis counts as already there: the callback gets false inside the
    // call and no tween starts, yet the action id still goes up.
    block->MoveTo(CellPos(1, 6) + Engine::Vector3(0.005f, -0.005f, 0), [&](bool m) { moved.push_back(m); });
    EXPECT_EQ(moved, std::vector<bool>{false});
    EXPECT_GT(block->actionId, before);
    EXPECT_FALSE(block->isPlayingTween);

    block->MoveTo(CellPos(2, 6), [&](bool m) { moved.push_back(m); });
    EXPECT_TRUE(block->isPlayingTween);
    Run(0.4f);
    EXPECT_EQ(moved, (std::vector<bool>{false, true}));
    EXPECT_NEAR(block->transform()->localPosition().x, model.GetRealX(2), 1e-4);
}

TEST_F(UnitLife, MergeMovesShrinksAndTheTargetRisesThroughItsClips) {
    UnitBase* target = Spawn(UnitType::Block, 4, 2, 6);
    UnitBase* merged = Spawn(UnitType::Block, 4, 3, 6);
    bool arrived = false, risen = false;
    merged->MergeTo(target->transform()->localPosition(), [&] { arrived = true; });
    Run(0.4f);
    ASSERT_TRUE(arrived);
    EXPECT_NEAR(merged->transform()->localScale().x, merged->tweenMergeScale, 1e-4);
    merged->Release();

    // The second clip starts from inside the first one's completion, so the first has to be fully
    // closed before that runs, or the closing would wipe out the new clip. Level 4 becomes 5 in
    // between, and the label reads 32, two to the fifth.
    target->PlayAnim(UnitBase::ANIM_STATE_MERGE_OUT, [&] {
        target->IncrLevel(1, 10);
        target->PlayAnim(UnitBase::ANIM_STATE_MERGE_NEW, [&] { risen = true; });
    });
    EXPECT_TRUE(target->isMoving());
    Run(1.0f);
    EXPECT_TRUE(risen);
    EXPECT_FALSE(target->isMoving());
    EXPECT_EQ(target->level, 5);
    EXPECT_EQ(static_cast<UnitBlock*>(target)->lblLevel->text, "32");
    EXPECT_EQ(Spawned(UnitType::Block), 1);
}

TEST_F(UnitLife, KilledPieceShrinksAndReleasingTwiceDoesNothingMore) {
    UnitBase* block = Spawn(UnitType::Block, 2, 0, 6);
    model.currUnit = Engine::Ref<UnitBase>(block);
    block->Kill(0.1f);
    Run(0.5f);
    EXPECT_NEAR(block->transform()->localScale().x, block->tweenKillScale, 1e-4);
    EXPECT_FALSE(block->isPlayingTween);
    int pooled = Pooled(UnitType::Block);
    block->Release();
    EXPECT_FALSE(model.currUnit) << "a released piece is never still in hand";
    EXPECT_EQ(Pooled(UnitType::Block), pooled + 1);
    logs.clear();
    block->Release();
    EXPECT_EQ(Pooled(UnitType::Block), pooled + 1);
    EXPECT_EQ(logs.size(), 1u);

    // Handed out again (the pool serves its oldest copy first) it is whole: scale 1 at the asked place.
    UnitBase* again = nullptr;
    // The block went in behind the copies already pooled, so it comes out after them: with 2
    // waiting, the third spawn returns it, hence pooled + 1 tries at most.
    for (int i = 0; i <= pooled && again != block; ++i) again = pool->SpawnUnit(UnitType::Block, canvas, CellPos(4, 1));
    ASSERT_EQ(again, block);
    EXPECT_FLOAT_EQ(again->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(again->transform()->localPosition().x, model.GetRealX(4));
}

TEST_F(UnitLife, AnimationStatesEndAsTheirRulesSay) {
    UnitBase* block = Spawn(UnitType::Block, 1, 0, 6);
    int calls = 0;
    block->PlayAnim(UnitBase::ANIM_STATE_DROP, [&] { ++calls; });
    EXPECT_TRUE(block->isPlayingAnim);
    Run(0.5f);
    EXPECT_FALSE(block->isPlayingAnim) << "the landing clip ends by itself";
    EXPECT_EQ(calls, 0) << "a landing never calls back";

    block->PlayAnim(UnitBase::ANIM_STATE_MERGE_OUT, [&] { ++calls; }, 1.0f);
    Run(0.9f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(block->isPlayingAnim);
    Run(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(block->isPlayingAnim);

    // A state with no clip, and a piece with no clip player, end at once.
    block->PlayAnim("LAni_no_such_state", [&] { ++calls; });
    // No frame has run since the call, so the completion ran inside it. A caller chaining its next
    // step to the completion is not left waiting.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(block->isPlayingAnim);
    block->anim.reset();
    block->PlayAnim(UnitBase::ANIM_STATE_MERGE_NEW, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(block->isMoving());
}

TEST_F(UnitLife, TwoPiecesPlayingTheSameStateBothHearTheirEnd) {
    UnitBase* a = Spawn(UnitType::Block, 1, 0, 6);
    UnitBase* b = Spawn(UnitType::Block, 1, 1, 6);
    int ends = 0;
    a->PlayAnim(UnitBase::ANIM_STATE_MERGE_NEW, [&] { ++ends; });
    b->PlayAnim(UnitBase::ANIM_STATE_MERGE_NEW, [&] { ++ends; });
    // Both clips share a name and end together, so completions have to be kept per piece; kept per
    // state name, the second would replace the first and only one end would be counted.
    Run(1.0f);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(a->isPlayingAnim || b->isPlayingAnim);
}

TEST_F(UnitLife, PausedFallResumesFromItsCellWhereItStopped) {
    UnitBase* block = Spawn(UnitType::Block, 2, 2, 2);
    block->onDropped().AddListener({&model, [this](UnitBase* u) { StepDown(u); }});
    block->Drop();
    Run(0.5f);
    block->PauseTween();
    EXPECT_TRUE(block->isPausedTween);
    EXPECT_NEAR(block->tweenMoveElapsed, 0.5f, 0.02f);
    float stopped = block->transform()->localPosition().y;
    Run(1.0f);
    EXPECT_FLOAT_EQ(block->transform()->localPosition().y, stopped);
    block->ResumeTween();
    EXPECT_FALSE(block->isPausedTween);
    // 0.02 s rounds to a single frame, so a jump back to the top of the cell would show as a
    // change of about half a row.
    Run(0.02f);
    EXPECT_NEAR(block->transform()->localPosition().y, stopped, 0.05f);
    // Moving time is now 30 + 1 + 30 = 61 frames, just over one row, so the block passes from row
    // 2 to 3. Had the resume started the row afresh, only 31 would count and it would still be in
    // row 2.
    Run(0.5f);
    EXPECT_EQ(block->y, 3);

    // The base resume with no motion only logs.
    UnitBase* bomb = Spawn(UnitType::Bomb, 0, 4, 6);
    logs.clear();
    bomb->ResumeTween();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].rfind("[FAILED] ResumeTween():: ", 0), 0u);
    EXPECT_NE(logs[0].find("(-13;0:4:6)"), std::string::npos);
}

TEST_F(UnitLife, InitialDropFallsFromNineRowsAbove) {
    UnitBase* block = Spawn(UnitType::Block, 2, 1, 5);
    bool landed = false;
    // The piece jumps to row -4 within the call, before any frame. Landing comes between 72 and 78
    // frames, which fits a 0.25 s wait and then a one-second fall.
    block->InitialDrop(0.25f, [&] { landed = true; });
    EXPECT_FLOAT_EQ(block->transform()->localPosition().y, model.GetRealY(5 - 9));
    // Falling in from above the screen, it shows only below the board's top edge.
    ASSERT_TRUE(block->sortingGroup);
    const auto clip = block->sortingGroup->clip;
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->yMax(), block->transform()->parent()->TransformPoint({0, model.GetRealY(0) + 0.5f, 0}).y, 1e-4);
    EXPECT_TRUE(clip->Contains({block->transform()->position().x, block->transform()->parent()->TransformPoint({0, model.GetRealY(6), 0}).y}));
    Run(1.2f);
    EXPECT_FALSE(landed);
    Run(0.1f);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(block->transform()->localPosition().y, model.GetRealY(5), 1e-4);
    EXPECT_FALSE(block->sortingGroup->clip) << "a landed piece may show anywhere";

    // A fall cut short (the piece taken back to its pool) leaves no clip on the recycled piece.
    UnitBase* other = Spawn(UnitType::Block, 2, 2, 5);
    other->InitialDrop(0, nullptr);
    ASSERT_TRUE(other->sortingGroup->clip);
    other->ClearMotion();
    EXPECT_FALSE(other->sortingGroup->clip);
}

TEST_F(UnitLife, IdentityLevelsAndSavedText) {
    UnitBase* first = Spawn(UnitType::Block, 7, 1, 5);
    EXPECT_EQ(first->hash, 1);
    EXPECT_EQ(first->actionId, 1);
    // The text is type;level:x:y. True writes the level one higher, so 7 is saved as 8, without
    // changing the piece, as the next call shows.
    EXPECT_EQ(first->GetSerializedData(true), "0;8:1:5");
    EXPECT_EQ(first->GetSerializedData(false), "0;7:1:5");
    EXPECT_EQ(Spawn(UnitType::Coin, 3, 4, 6)->GetSerializedData(false), "-11;3:4:6");

    struct Case {
        UnitType type;
        int level, amount, limit, expected;
    };
    // 9 + 3 is cut to 10 by the limit; a limit of -1 means none and gives 12. A chest keeps level
    // 2 although 3 is added.
    for (Case c : {Case{UnitType::Block, 9, 3, 10, 10}, Case{UnitType::Block, 9, 3, -1, 12},
                   Case{UnitType::Coin, 1, 2, -1, 3}, Case{UnitType::Chest, 2, 3, -1, 2}}) {
        UnitBase* u = Spawn(c.type, c.level, 0, 0);
        u->IncrLevel(c.amount, c.limit);
        EXPECT_EQ(u->level, c.expected) << UnitTypeName(c.type) << " " << c.level;
    }
    auto* coin = static_cast<UnitCoin*>(Spawn(UnitType::Coin, 0, 2, 0));
    EXPECT_EQ(coin->lblLevel->text, "+2");
    coin->SetLevel(3);
    EXPECT_EQ(coin->lblLevel->text, "+5");

    UnitBase* restored = Spawn(UnitType::Block, 1, 0, 0);
    // Only level:x:y is read here, without the type and semicolon GetSerializedData puts in front,
    // so a caller must take those off first.
    restored->SetSerializedData("12:3:4", &model);
    EXPECT_EQ(restored->level, 12);
    EXPECT_EQ(restored->x, 3);
    EXPECT_EQ(restored->y, 4);
    for (const char* bad : {"12:3", "a:1:2", "1:2:3:4", "1:2:3x", ""})
        EXPECT_THROW(restored->SetSerializedData(bad, &model), std::invalid_argument) << bad;

    // Numbering starts again although earlier pieces still exist, and the next one shares hash 1
    // with the first. Grid cells name pieces by hash, so the reset belongs before a board is
    // filled.
    UnitBase::ResetInitialHash();
    UnitBase* next = Spawn(UnitType::Block, 1, 2, 2);
    EXPECT_EQ(next->hash, 1);
    EXPECT_EQ(next->actionId, 1);
}

}  // namespace
