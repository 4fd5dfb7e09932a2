/*
 * Builds the tutorial panel from a small table of pages. Each page becomes its own object with a
 * picture of crates and marks, a text, a row of dots and a button. Pages and buttons are appended
 * to the panel's lists in the same pass, so equal indexes belong together. All pages are left
 * inactive.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "game/data/GameData.h"
#include "screens/tutorial/PanelTutorial.h"

using namespace Engine;

namespace {

// A mark of a picture (an arrow or a sign) at its own place beside the crates, never on them.
struct Mark {
    const char* text;
    // Measured from the centre of the picture, like the crates.
    float x, y;
};

struct Page {
    const char* key;
    std::vector<int> crates;  // levels of the picture's crates, left to right, 240 apart
    std::vector<Mark> marks;
};

// At steps of 240 this leaves gaps of 90 between crates, and the marks at -120 and 120 fall in the
// middle of them.
constexpr int kCrate = 150;

// A crate as the board draws it: the picture of its level with the level's number on it.
UISprite* Crate(Transform* parent, int level, float x, int depth) {
    char sprite[16];
    // Level 6 gives "Crate_006". The name is padded to three digits, and snprintf cuts anything
    // longer than the buffer.
    std::snprintf(sprite, sizeof sprite, "Crate_%03d", level);
    UISprite* s = MenuKit::Sprite(parent, sprite, sprite, kCrate, kCrate, {x, 0, 0}, depth);
    // Replaces the atlas chosen by MenuKit, since the crate pictures belong to the game's atlas.
    s->atlas(Atlas::Find("Game"));
    MenuKit::Label(s->transform(), "Level", GameData::ConvertLevelToLabel(level), 60, {0, 2, 0}, depth + 1,
                   MenuKit::kLight, kCrate - 20, true);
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
        {"@tutorial.move", {1}, {{"\u2190", -160, 0}, {"\u2192", 160, 0}}},
        {"@tutorial.drop", {1}, {{"\u2193", 160, 0}}},
        {"@tutorial.merge", {1, 1, 2}, {{"+", -120, 0}, {"=", 120, 0}}},
        {"@tutorial.goal", {6}, {}},
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        GameObject* go = GameObject::Create("Page" + std::to_string(i + 1), w);
        auto* widget = go->AddComponent<UIWidget>();
        widget->SetDimensions(860, 620);
        Transform* t = go->transform();
        GameObject* picture = GameObject::Create("Picture", t);
        picture->transform()->localPosition({0, 140, 0});
        // Centres the row: one crate starts at 0, three start at -240 and so stand at -240, 0 and
        // 240. The cast comes before the subtraction because the size is unsigned and could not go
        // negative.
        float x0 = -(static_cast<float>(page.crates.size()) - 1) * 120.0f;
        for (size_t c = 0; c < page.crates.size(); ++c) Crate(picture->transform(), page.crates[c], x0 + c * 240.0f, 4);
        for (const Mark& m : page.marks)
            MenuKit::Label(picture->transform(), "Hint", m.text, 90, {m.x, m.y - 4, 0}, 6, MenuKit::kInk, 100, true);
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
