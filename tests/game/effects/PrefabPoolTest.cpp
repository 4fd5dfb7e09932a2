/*
 * Checks the template pool and the effects that live in it: a spawn takes a copy out, which counts
 * as spawned while in use and as pooled once released. Effects go back by themselves, after a
 * countdown or at the end of a clip, so the tests run frames and then compare the pool's counts.
 * The pool starts with 16 common templates, and Clear brings it back to that set.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/UILabel.h"
#include "game/effects/VfxBlockMerge.h"
#include "game/effects/VfxParticleBase.h"
#include "game/effects/VfxUIComboShow.h"
#include "game/effects/VfxUIScorePlus.h"
#include "game/units/PieceFixture.h"

namespace {

using TemplatePool = PieceFixture;

TEST_F(TemplatePool, CommonTemplatesArePooledOnWakeAndGrowWhenAllAreOut) {
    EXPECT_EQ(pool->commonPrefabs.size(), 16u);
    EXPECT_EQ(Pooled(UnitType::Block), 30);
    EXPECT_EQ(pool->CountPooled(PrefabPool::PREFAB_VFX_COIN_GET), 1);
    std::vector<UnitBase*> crates;
    // Thirty copies are ready, so 31 spawns empty the pool and force one more copy to be made.
    for (int i = 0; i < 31; ++i) crates.push_back(pool->SpawnUnit(UnitType::Block, canvas, {}));
    EXPECT_EQ(Spawned(UnitType::Block), 31) << "the thirty-first is a new copy";
    EXPECT_EQ(Pooled(UnitType::Block), 0);
    for (auto* c : crates) EXPECT_EQ(c->type(), UnitType::Block);
    EXPECT_THROW(pool->SpawnUnit(static_cast<UnitType>(7), canvas, {}), std::invalid_argument);
    // A template that already has a pool is refused with an exception, so its existing copies are
    // not replaced.
    EXPECT_THROW(pool->AddPool(PrefabPool::PREFAB_UNIT_COIN, 1, false), std::logic_error);
}

TEST_F(TemplatePool, ClearDropsOnlyTemplatesAddedLater) {
    pool->SpawnPrefab("Theme/Theme_BG_02", canvas, 2);
    EXPECT_EQ(pool->pool.count("Theme/Theme_BG_02"), 1u);
    // Earlier messages are dropped so the comparison sees just what the spawn with a null parent
    // logs.
    logs.clear();
    pool->SpawnPrefab("Theme/Theme_BG_03", nullptr, 1);
    EXPECT_EQ(logs, std::vector<std::string>{"SpawnPrefab()"});
    pool->Clear();
    EXPECT_EQ(pool->pool.count("Theme/Theme_BG_02"), 0u);
    EXPECT_EQ(pool->pool.size(), 16u);
    EXPECT_EQ(Pooled(UnitType::Block), 30);
    // A missing template is logged and gives nothing to spawn.
    EXPECT_EQ(pool->SpawnPrefab("VFX_Effect/NoSuchEffect", canvas, 1), nullptr);
}

TEST_F(TemplatePool, EffectCountsDownCallsItsActionThenGoesBackOnce) {
    auto* fx = pool->SpawnPrefab<VfxParticleBase>(PrefabPool::PREFAB_VFX_UNIT_DROP, canvas, 5);
    ASSERT_NE(fx, nullptr);
    std::vector<bool> liveWhenCalled;
    fx->SetOnFinished([&] { liveWhenCalled.push_back(fx->IsLive()); })->DestroyAfter(0.5f);
    // 0.45 s stays under the 0.5 s countdown, and the next 0.1 s takes the total to 0.55 s, past
    // it.
    Run(0.45f);
    EXPECT_TRUE(liveWhenCalled.empty());
    Run(0.1f);
    EXPECT_EQ(liveWhenCalled, std::vector<bool>{true}) << "the action runs before the return to the pool";
    EXPECT_FALSE(fx->IsLive());
    // Taken after the automatic return, so any change below comes from the second release.
    int pooled = pool->CountPooled(PrefabPool::PREFAB_VFX_UNIT_DROP);
    fx->Release(true);
    EXPECT_EQ(pool->CountPooled(PrefabPool::PREFAB_VFX_UNIT_DROP), pooled) << "a second release does nothing";

    auto* fx2 = pool->SpawnPrefab<VfxParticleBase>(PrefabPool::PREFAB_VFX_UNIT_DROP, canvas, 5);
    // A negative time falls back to the effect's own duration, which the last check requires to be
    // above zero.
    fx2->DestroyAfter(-1);
    EXPECT_FLOAT_EQ(fx2->remain, fx2->duration);
    EXPECT_GT(fx2->duration, 0.0f);
}

TEST_F(TemplatePool, MergeEffectShowsTheParticlesOfItsSize) {
    auto* fx = pool->SpawnPrefab<VfxBlockMerge>(PrefabPool::PREFAB_VFX_UNIT_MERGE, canvas, 5);
    ASSERT_NE(fx, nullptr);
    auto shown = [&] {
        return std::vector<bool>{fx->ps_s->gameObject()->activeSelf(), fx->ps_m->gameObject()->activeSelf(),
                                 fx->ps_b->gameObject()->activeSelf()};
    };
    // Sizes 1, 2 and 3 stand for ps_s, ps_m and ps_b in that order; values outside, such as 0 and
    // 4, leave all three off.
    fx->SetSize(0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    fx->SetSize(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    fx->SetSize(3);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    fx->SetSize(4);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    fx->SetSize(1);
    Run(0.05f);
    EXPECT_GT(fx->ps_s->particleCount(), 0);
}

TEST_F(TemplatePool, WidgetMessagesShowTheirTextAndReturnAtTheirClipsEnd) {
    Engine::Transform* pivot = Engine::GameObject::Create("Pivot")->transform();
    auto* score = pool->SpawnPrefab<VfxUIScorePlus>(PrefabPool::PREFAB_VFX_UI_SCORE_PLUS, pivot, 3);
    auto* combo = pool->SpawnPrefab<VfxUIComboShow>(PrefabPool::PREFAB_VFX_UI_COMBO_SHOW, pivot, 3);
    // Moved off the pivot first, so the zero position below has to come from Init.
    score->transform()->localPosition({5, 5, 0});
    score->Init(48);
    combo->Init();
    EXPECT_EQ(score->lblAmount->text(), "+48");
    EXPECT_EQ(score->transform()->localPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_TRUE(score->IsLive() && combo->IsLive());
    Run(1.2f);
    EXPECT_FALSE(score->IsLive());
    EXPECT_FALSE(combo->IsLive());
    score->Release();  // once more: ignored
    // Counted after the extra release, so a widget put back twice would show up here.
    EXPECT_EQ(pool->CountPooled(PrefabPool::PREFAB_VFX_UI_SCORE_PLUS), 3);
}

}  // namespace
