#include <string>
#include <vector>

#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "screens/tutorial/PanelTutorial.h"

using namespace Engine;

namespace {

struct Page {
    const char* key;
    std::vector<const char*> crates;  // crates of the picture, left to right
    const char* hint;                 // the arrow or sign between or under them
};

UISprite* Crate(Transform* parent, const std::string& sprite, float x, int depth) {
    UISprite* s = MenuKit::Sprite(parent, sprite, sprite, 150, 150, {x, 0, 0}, depth);
    s->atlas(Atlas::Find("Game"));
    return s;
}

}  // namespace

GameObject* MenuTemplates::BuildTutorial() {
    GameObject* root;
    Transform* w;
    auto* p = MenuKit::Panel<PanelTutorial>("PanelTutorial", root, w, 900, 720, 0.35f);
    w->localPosition({0, -420, 0});
    MenuKit::Header(w, "@tutorial.title", 720);
    const std::vector<Page> pages = {
        {"@tutorial.move", {"Crate_001"}, "<      >"},
        {"@tutorial.drop", {"Crate_001"}, "v"},
        {"@tutorial.merge", {"Crate_001", "Crate_001", "Crate_002"}, "+        ="},
        {"@tutorial.goal", {"Crate_006"}, ""},
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        GameObject* go = GameObject::Create("Page" + std::to_string(i + 1), w);
        auto* widget = go->AddComponent<UIWidget>();
        widget->SetDimensions(860, 620);
        Transform* t = go->transform();
        GameObject* picture = GameObject::Create("Picture", t);
        picture->transform()->localPosition({0, 140, 0});
        float x0 = -(static_cast<float>(page.crates.size()) - 1) * 100.0f;
        for (size_t c = 0; c < page.crates.size(); ++c) Crate(picture->transform(), page.crates[c], x0 + c * 200.0f, 4);
        if (*page.hint) MenuKit::Label(picture->transform(), "Hint", page.hint, 90, {0, -4, 0}, 5, MenuKit::kInk, 700, true);
        MenuKit::Label(t, "Text", page.key, 46, {0, -40, 0}, 4, MenuKit::kInk, 780);
        for (size_t d = 0; d < pages.size(); ++d) {
            UISprite* dot = MenuKit::Sprite(t, "Dot" + std::to_string(d + 1), "Menu_dot", 28, 28,
                                            {(static_cast<float>(d) - 1.5f) * 44.0f, -150, 0}, 4);
            if (d != i) dot->alpha(0.3f);
        }
        bool last = i + 1 == pages.size();
        p->btnNext.push_back(Ref<UIButton>(MenuKit::Button(t, "BtnNext", "Menu_button", last ? "@tutorial.done" : "@tutorial.next",
                                                           420, 120, {0, -260, 0}, 4)));
        p->widPages.push_back(Ref<UIWidget>(widget));
        go->SetActive(false);
    }
    return root;
}
