/*
 * Connects each menu's build function to a resource path and, for the panels, to a short key.
 * Register passes the functions to Resources without calling them, then enters the keys in the
 * shared PanelPrefabs table, which leads from a key to a path.
 */
#include "content/templates/MenuTemplates.h"

#include <string>

#include "engine/core/Resources.h"
#include "ui/navigation/PanelPrefabs.h"

namespace {

struct Row {
    const char* key;
    const char* path;
    Engine::GameObject* (*build)();
};

// One row is all a new panel needs, as Register handles both tables from it.
const Row kRows[] = {
    {"option", "UI/PanelOption", &MenuTemplates::BuildOption},
    {"pause", "UI/PanelPause", &MenuTemplates::BuildPause},
    {"confirm_restart", "UI/PanelConfirmRestart", &MenuTemplates::BuildConfirmRestart},
    {"resume", "UI/PanelResume", &MenuTemplates::BuildResume},
    {"item_use", "UI/PanelItemUse", &MenuTemplates::BuildItemUse},
    {"item_buy", "UI/PanelItemBuy", &MenuTemplates::BuildItemBuy},
    {"review", "UI/PanelReview", &MenuTemplates::BuildReview},
    {"privacy_policy", "UI/PanelPrivacyPolicy", &MenuTemplates::BuildPrivacyPolicy},
    {"agreement", "UI/PanelAgreement", &MenuTemplates::BuildAgreement},
    {"tutorial", "UI/PanelTutorial", &MenuTemplates::BuildTutorial},
};

}  // namespace

void MenuTemplates::Register() {
    auto* table = Tavix::PanelPrefabs::instance();
    for (const Row& r : kRows) {
        // The path is registered even when the key is already taken; the key then leads wherever
        // the existing row points.
        Engine::Resources::RegisterTemplate(r.path, r.build);
        // An authored row of the same key stands.
        if (!table->Get(r.key)) table->prefabs.push_back({r.key, r.path});
    }
    // These are not panels: they get a path but no key, so the panel table cannot find them.
    Engine::Resources::RegisterTemplate("UI/WidgetUseItemN", &MenuTemplates::BuildUseItemN);
    Engine::Resources::RegisterTemplate("UI/WidgetUseItemT", &MenuTemplates::BuildUseItemT);
    Engine::Resources::RegisterTemplate("UI/WidgetToastNotice", &MenuTemplates::BuildToastNotice);
    Engine::Resources::RegisterTemplate(kFeedbackItem, &MenuTemplates::BuildFeedbackItem);
}
