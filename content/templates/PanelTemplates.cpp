/*
 * Connects panel keys and backdrop names to the functions that build them. Register walks two
 * constant tables, backdrops first and panels second; each entry gets a template under its
 * resource path, and its key joins the matching shared table if it is not there yet. Backdrops
 * come from one function that differs only by name and alpha, while each panel has a builder of
 * its own.
 */
#include "content/templates/PanelTemplates.h"

#include "content/templates/PanelKit.h"
#include "engine/core/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UISprite.h"
#include "ui/navigation/PanelBackdropPrefabs.h"
#include "ui/navigation/PanelPrefabs.h"

namespace {

struct Row {
    const char* key;
    const char* path;
    Engine::GameObject* (*build)();
};

// Feedback panels first: offer buttons of the later ones check that their keys exist.
constexpr Row kRows[] = {
    {"ad_video", "UI/PanelAdRewardVideo", &PanelTemplates::BuildAdRewardVideo},
    {"ad_interstitial", "UI/PanelAdInterstitial", &PanelTemplates::BuildAdInterstitial},
    {"need_coin", "UI/PanelNeedCoin", &PanelTemplates::BuildNeedCoin},
    {"reward_coin", "UI/PanelRewardCoin", &PanelTemplates::BuildRewardCoin},
    {"reward_chef", "UI/PanelRewardChef", &PanelTemplates::BuildRewardChef},
    {"reward_attend", "UI/PanelRewardAttend", &PanelTemplates::BuildRewardAttend},
    {"reward_chest_more", "UI/PanelRewardChestMore", &PanelTemplates::BuildRewardChestMore},
    {"reward_chest", "UI/PanelRewardChest", &PanelTemplates::BuildRewardChest},
    {"reward_levelup_chest", "UI/PanelRewardLevelupChest", &PanelTemplates::BuildRewardLevelupChest},
    {"game_over", "UI/PanelGameOver", &PanelTemplates::BuildGameOver},
    {"level_up_even", "UI/PanelLevelUpEven", &PanelTemplates::BuildLevelUpEven},
    {"level_up_odd", "UI/PanelLevelUpOdd", &PanelTemplates::BuildLevelUpOdd},
    {"select_stage", "UI/PanelSelectStage", &PanelTemplates::BuildSelectStage},
    {"stage_start", "UI/PanelStageStart", &PanelTemplates::BuildStageStart},
    {"stage_clear", "UI/PanelStageClear", &PanelTemplates::BuildStageClear},
};

// A full-screen shade behind a panel that also takes the touches the panel lets through.
Engine::GameObject* Backdrop(const std::string& name, float alpha) {
    // Inactive while it is put together, like the panel roots, and returned that way.
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetActive(false);
    auto* s = go->AddComponent<Engine::UISprite>();
    s->atlas(Engine::Atlas::Find(PanelKit::kAtlas));
    s->spriteName("pnl_dim");
    s->type(Engine::UIBasicSprite::Type::Sliced);
    // Wider than the 1080 canvas, so the shade still reaches past the sides on a screen with wider
    // proportions.
    s->SetDimensions(1400, 2600);
    const Engine::Color dim{0.08f, 0.04f, 0.1f, alpha};
    s->color(dim);
    s->raycastTarget = true;
    // The button only catches touches: whatever the pointer does, the shade stays the same.
    auto* touch = go->AddComponent<Engine::UIButton>();
    // A button tints its sprite by state, so each of these states needs the same dim colour, or
    // the shade would flicker under a finger.
    touch->hover = touch->pressed = touch->disabledColor = dim;
    return go;
}

struct BackdropRow {
    const char* key;
    const char* path;
    float alpha;
};

// Only the alpha differs between the shades. Transparent uses 0.01 instead of 0: practically
// invisible, yet still a drawn sprite that takes touches.
constexpr BackdropRow kBackdrops[] = {
    {"Transparent", "UI/PanelBackdropTransparent", 0.01f},
    {"Gray", "UI/PanelBackdropGray", 0.62f},
    {"Black", "UI/PanelBackdropBlack", 0.86f},
};

}  // namespace

void PanelTemplates::Register() {
    auto* backdrops = Tavix::PanelBackdropPrefabs::instance();
    bool added = false;
    for (const BackdropRow& b : kBackdrops) {
        std::string name = b.path;
        float alpha = b.alpha;
        // The builder runs later, when the path is loaded, so it owns copies of the name and
        // alpha. Dropping the first three characters removes "UI/": "UI/PanelBackdropGray" builds
        // an object called "PanelBackdropGray".
        Engine::Resources::RegisterTemplate(b.path, [name, alpha] { return Backdrop(name.substr(3), alpha); });
        bool has = false;
        for (const auto& row : backdrops->prefabs) has = has || row.key == b.key;
        if (!has) {
            backdrops->prefabs.push_back({b.key, b.path});
            added = true;
        }
    }
    // Rows were appended straight to the list, so the table is rebuilt to take them in, once after
    // the loop and only if something was added.
    if (added) backdrops->Rebuild();
    auto* table = Tavix::PanelPrefabs::instance();
    for (const Row& r : kRows) {
        // The template is registered even when the key already has a row, so the path can be
        // loaded either way.
        Engine::Resources::RegisterTemplate(r.path, r.build);
        // An authored row of the same key stands.
        if (!table->Get(r.key)) table->prefabs.push_back({r.key, r.path});
    }
}
