/*
 * Exercises the board scene through its GameEnvironment: converting between cells and positions,
 * counting combos, timing the chest, and showing the overlay, preview, goal, theme and effects.
 * Time passes only when a test runs frames, so the checks sit just before and just after the
 * moment something is due. Effects come from the shared pool and are listed in vfxList while they
 * play, so both places are checked when one ends. The last test plays the board's sound names
 * through a recording backend.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/sounds/GameSounds.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"
#include "game/environment/GameEnvironment.h"
#include "game/effects/VfxParticleBase.h"
#include "game/environment/GoalUnit.h"
#include "game/environment/NextUnit.h"
#include "game/units/PieceFixture.h"
#include "content/templates/BoardTemplates.h"
#include "runtime/pool/ObjectPoolExtensions.h"
#include "runtime/pool/PrefabUtil.h"

namespace {

// The authored board scene on a headless frame loop.
class BoardScene : public PieceFixture {
protected:
    void SetUp() override {
        PieceFixture::SetUp();
        root = Tavix::PrefabUtil::Instantiate(std::string(BoardTemplates::kBoardScene));
        env = root->GetComponent<GameEnvironment>();
        ASSERT_NE(env, nullptr);
    }
    Engine::GameObject* root = nullptr;
    GameEnvironment* env = nullptr;
};

TEST_F(BoardScene, CellsAndPositionsConvertBothWaysAtEveryCellAndJustOutside) {
    for (int y = 0; y < env->gridRows(); ++y)
        for (int x = 0; x < env->gridCols(); ++x) {
            EXPECT_EQ(env->GetGridX(env->GetRealX(x)), x);
            EXPECT_EQ(env->GetGridY(env->GetRealY(y), false), y);
            // Up to just under half a cell off still finds the cell.
            EXPECT_EQ(env->GetGridX(env->GetRealX(x) + 0.49f), x);
            EXPECT_EQ(env->GetGridY(env->GetRealY(y) + 0.49f, false), y);
        }
    // One step outside gives the outside index (-1, 5 or 7) with no clamping to the edge, so a
    // caller has to check the range before indexing with it.
    EXPECT_EQ(env->GetGridX(env->GetRealX(-1)), -1);
    EXPECT_EQ(env->GetGridX(env->GetRealX(5)), 5);
    EXPECT_EQ(env->GetGridY(env->GetRealY(-1), false), -1);
    EXPECT_EQ(env->GetGridY(env->GetRealY(7), false), 7);

    struct Case {
        float pos;
        bool ceil;
        int col, row;
    };
    // Columns grow with the position and rows shrink: 2.3 rounds to column 2 and to row 6 - 2 = 4.
    // Exactly half, 2.5, still goes down to 2, while 2.51 goes up to 3. With ceil set, 2.3 is
    // taken up to 3, which is row 3. Just below zero already counts as outside: -0.3 gives column
    // -1 and row 7 and is not rounded to 0.
    for (Case c : {Case{2.5f, false, 2, 4}, Case{2.51f, false, 3, 3}, Case{-0.3f, false, -1, 7}, Case{2.3f, false, 2, 4},
                   Case{2.7f, false, 3, 3}, Case{2.3f, true, 2, 3}, Case{6.0f, false, 6, 0}, Case{0.0f, false, 0, 6}}) {
        if (!c.ceil) {
            EXPECT_EQ(env->GetGridX(c.pos), c.col) << c.pos;
        }
        EXPECT_EQ(env->GetGridY(c.pos, c.ceil), c.row) << c.pos << " ceil " << c.ceil;
    }
    // Row 3 is centred at height 3. At 3.45 a piece reaches into row 2, centred at 4, so both rows
    // are returned, row 3 first.
    EXPECT_EQ(env->GetOverlapGridY(3.0f, 3), std::vector<int>{3});
    EXPECT_EQ(env->GetOverlapGridY(3.45f, 3), (std::vector<int>{3, 2}));
}

TEST_F(BoardScene, ComboCountsAgainstItsSettingsAndResetsEachTurn) {
    std::vector<int> raised;
    std::vector<bool> levelUpTop;
    // CanSpawnLevelUpTop is read inside the listener, while the combo still stands; once
    // UpdateCombo returns the counter is back at zero.
    env->onCombo().AddListener({env, [&](int n) {
                                    raised.push_back(n);
                                    levelUpTop.push_back(env->CanSpawnLevelUpTop());
                                }});
    // The event carries the merges minus 2 and is skipped at zero: 2 merges raise nothing, 3 raise
    // 1 and 5 raise 3.
    for (int merges : {2, 3, 5}) {
        for (int i = 0; i < merges; ++i) env->IncrCombo();
        env->UpdateCombo();
        EXPECT_EQ(env->GetCombo(), 0);
    }
    EXPECT_EQ(raised, (std::vector<int>{1, 3}));
    EXPECT_EQ(levelUpTop, (std::vector<bool>{false, true}));

    struct Case {
        int count, vfx;
        const char* sfx;
    };
    // The numbers fit a clamped count: the sound goes from 1 to 15, so 0 gives 01 and 20 gives 15,
    // and the visual goes from 1 to 3, so 7 gives 3.
    for (Case c : {Case{0, 1, "SFX_merge01"}, Case{2, 2, "SFX_merge02"}, Case{7, 3, "SFX_merge07"},
                   Case{20, 3, "SFX_merge15"}}) {
        env->ResetCombo();
        for (int i = 0; i < c.count; ++i) env->IncrCombo();
        EXPECT_EQ(env->GetComboVFX(), c.vfx) << c.count;
        EXPECT_EQ(env->GetComboSFX(), c.sfx) << c.count;
    }
}

TEST_F(BoardScene, ChestTimerRunsOnFrameTimeAndStopsWhenItGivesAChest) {
    int chests = 0;
    env->onChest().AddListener({env, [&] { ++chests; }});
    auto tick = [&](float seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame: 0.2 s is 12 steps even if
        // the float product falls just short of 12.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            world.Step(1.0f / 60.0f);
            env->UpdateChestTime();
        }
    };
    // With false a running timer restarts and a stopped one is left alone; with true a stopped one
    // starts.
    env->StartChestTime(false);
    EXPECT_LE(env->chestTime, 0.0f) << "a stopped timer stays stopped";
    env->StartChestTime(true);
    tick(59.9f);
    EXPECT_EQ(chests, 0);
    tick(0.2f);
    EXPECT_EQ(chests, 1);
    tick(120.0f);
    EXPECT_EQ(chests, 1) << "after the chest the timer stays stopped";
    env->StartChestTime(false);
    EXPECT_LE(env->chestTime, 0.0f) << "collecting the chest does not restart it";

    env->StartChestTime(true);
    tick(55.0f);
    env->StartChestTime(false);
    EXPECT_FLOAT_EQ(env->chestTime, env->chestDuration) << "a running timer restarts in full";

    env->chestProb = 0.0f;  // every draw fails: 20 s more, still running
    tick(60.1f);
    EXPECT_EQ(chests, 1);
    // The failed draw starts a new wait of chestDurationNext; the run goes about 0.1 s past the
    // minute, which the tolerance allows for.
    EXPECT_NEAR(env->chestTime, env->chestDurationNext, 0.1f);
}

TEST_F(BoardScene, OverlaySlidesInFromItsHiddenHeightEachTimeItIsShown) {
    int finished = 0;
    Engine::Transform* overlay = env->overlay.get();
    ASSERT_NE(overlay, nullptr);
    env->ShowOverlay([&] { ++finished; });
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    Run(0.5f);
    // Both actions raise the same counter, so a final 1 shows that the interrupted slide dropped
    // its own action.
    env->ShowOverlay([&] { ++finished; });
    EXPECT_FLOAT_EQ(overlay->localPosition().y, env->tweenOverlayPosFrom) << "shown again it starts over";
    Run(1.1f);
    EXPECT_EQ(finished, 1) << "the restarted slide calls back once";
    EXPECT_NEAR(overlay->localPosition().y, env->tweenOverlayPosTo, 1e-3);
    env->HideOverlay();
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

TEST_F(BoardScene, PreviewGoalAndThemeShowWhatTheyAreGiven) {
    NextUnit* next = env->nextUnit.get();
    env->ShowNextUnit(UnitData(UnitType::Coin, 1));
    EXPECT_TRUE(next->widCoin->activeSelf());
    EXPECT_FALSE(next->widBlock->activeSelf());
    EXPECT_EQ(next->lblCoinLevel->text, "+3");
    // The label is two to the power of the level: 12 is 4096, shortened to 4K, and the goal level
    // 11 below is 2048 in full.
    env->ShowNextUnit(UnitData(UnitType::Block, 12));
    EXPECT_TRUE(next->widBlock->activeSelf());
    EXPECT_FALSE(next->widCoin->activeSelf());
    EXPECT_EQ(next->lblBlockLevel->text, "4K");
    env->HideNextUnit();
    EXPECT_FALSE(next->widBlock->activeSelf());

    env->SetGoal(11);
    EXPECT_TRUE(env->goalUnit->gameObject()->activeSelf());
    EXPECT_EQ(env->goalUnit->lblLevel->text, "2048");
    env->HideGoal();
    EXPECT_FALSE(env->goalUnit->gameObject()->activeSelf());

    env->SetChef(3);
    Engine::Transform* first = env->theme.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Theme_BG_03");
    env->SetChef(99);  // no such theme: the current one stays
    EXPECT_EQ(env->theme.get(), first);
    env->SetChef(4);
    // Frames pass before the children are counted, giving the previous theme time to leave; a
    // single child shows that themes replace each other.
    Run(0.05f);
    EXPECT_EQ(env->theme->gameObject()->name(), "Theme_BG_04");
    EXPECT_EQ(env->themeRoot->childCount(), 1);

    for (int i : {-5, 0, 1, 4, 99}) EXPECT_GT(env->GetSwipeDistanceScale(i), 0.0f);
    EXPECT_FLOAT_EQ(env->GetSwipeDistanceScale(-5), 0.5f);
    env->ToggleTouchCells(true);
    EXPECT_TRUE(env->widTouchCells->activeSelf());
}

TEST_F(BoardScene, EveryEffectKindSpawnsFromItsPoolAndReturnsAfterItsLife) {
    struct Case {
        VfxEffectType type;
        const char* path;
    };
    const Case cases[] = {{VfxEffectType::Drop, PrefabPool::PREFAB_VFX_UNIT_DROP},
                          {VfxEffectType::Merge, PrefabPool::PREFAB_VFX_UNIT_MERGE},
                          {VfxEffectType::Coin, PrefabPool::PREFAB_VFX_COIN_GET},
                          {VfxEffectType::Chest, PrefabPool::PREFAB_VFX_CHEST_GET},
                          {VfxEffectType::Bomb, PrefabPool::PREFAB_VFX_BOMB_EXPLODE},
                          {VfxEffectType::BombOther, PrefabPool::PREFAB_VFX_BOMB_OTHER_EXPLODE},
                          {VfxEffectType::LevelUp, PrefabPool::PREFAB_VFX_LEVEL_UP_EXPLODE},
                          {VfxEffectType::LevelUpTop, PrefabPool::PREFAB_VFX_LEVEL_UP_TOP_EXPLODE}};
    for (const Case& c : cases) {
        // The lambda holds a reference to this counter, which lives for one pass, so the effect
        // has to end within the pass; the 1.5 s run gives it time to.
        int chestDone = 0;
        env->SpawnVfxEffect(c.type, {1, 2, 0}, 0, [&] { ++chestDone; });
        EXPECT_EQ(pool->CountSpawned(c.path), 1) << c.path;
        ASSERT_EQ(env->vfxList.size(), 1u);
        EXPECT_EQ(env->vfxList[0]->transform()->localPosition(), Engine::Vector3(1, 2, 0));
        Run(1.5f);
        EXPECT_EQ(pool->CountSpawned(c.path), 0) << c.path << " ends by its countdown or clip";
        EXPECT_TRUE(env->vfxList.empty());
        EXPECT_EQ(chestDone, c.type == VfxEffectType::Chest ? 1 : 0) << c.path;
    }
    EXPECT_EQ(env->vfxList.size(), 0u);

    env->SpawnVfxEffect(VfxEffectType::Drop, {}, 0);
    env->SpawnVfxEffect(VfxEffectType::Merge, {}, 0);
    // Both effects are still playing: ClearVfx has to return them at once, with no frame run in
    // between.
    env->ClearVfx();
    EXPECT_TRUE(env->vfxList.empty());
    EXPECT_EQ(pool->CountSpawned(PrefabPool::PREFAB_VFX_UNIT_DROP), 0);
    EXPECT_EQ(pool->CountSpawned(PrefabPool::PREFAB_VFX_UNIT_MERGE), 0);
}

TEST_F(BoardScene, ChestEffectWithoutItsClipStillCallsItsAction) {
    // A chest copy whose clip is gone must still hand over the reward.
    int done = 0;
    // A normal round first, which also puts the copy back in the pool. GetPooled below lists
    // resting copies, so one still in use would keep its clip.
    env->SpawnVfxEffect(VfxEffectType::Chest, {}, 0, [&] { ++done; });
    Run(1.0f);
    ASSERT_EQ(done, 1);
    for (auto* copy : Tavix::ObjectPoolExtensions::GetPooled(pool->pool.at(PrefabPool::PREFAB_VFX_CHEST_GET)))
        copy->GetComponent<Engine::Animation>()->RemoveClip("VfxChestGet");
    env->SpawnVfxEffect(VfxEffectType::Chest, {}, 0, [&] { ++done; });
    // No frame has run since the spawn, so without a clip the action is called and the copy
    // returned inside the spawn call itself.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(pool->CountSpawned(PrefabPool::PREFAB_VFX_CHEST_GET), 0);
    EXPECT_TRUE(env->vfxList.empty());
}

}  // namespace

namespace {

TEST_F(BoardScene, EveryBoardSoundNameIsAGameSound) {
    auto* recording = new Engine::RecordingBackend();
    Engine::AudioSystem::Install(std::unique_ptr<Engine::AudioBackend>(recording));
    GameSounds::Register(Engine::AudioSystem::Get());
    std::vector<std::string> names{"SFX_die", "SFX_block_drop", "SFX_swipe_down", "SFX_get_coin", "SFX_drop_coin",
                                   "SFX_get_chest", "SFX_drop_chest", "SFX_vfx_bomb_explode", "SFX_vfx_mergeup_explode"};
    for (int combo = 0; combo <= 20; ++combo) {
        env->ResetCombo();
        for (int i = 0; i < combo; ++i) env->IncrCombo();
        names.push_back(env->GetComboSFX());
    }
    for (const auto& n : names) {
        // Emptied for each name, or the start of an earlier sound would count for this one.
        recording->ClearEvents();
        Engine::AudioSystem::Get().Play(n);
        bool started = false;
        for (const auto& e : recording->events()) started |= e.kind == Engine::RecordingBackend::Event::Kind::Start;
        EXPECT_TRUE(started) << n;
    }
}

}  // namespace
