/*
 * Builds the play screen with its HUD, the loading cover and the input blocker, and registers them
 * under the paths from the header. Small helpers create an object under a parent, place it and add
 * one widget; the larger builders put these together and store what the screen must reach in
 * PanelGame's fields. The three roots are switched off before their components are added and are
 * returned that way, so showing them is left to the code that loads them. Data-bound parts are
 * likewise switched off until their fields are filled.
 */
#include "content/templates/PlayScreenTemplates.h"

#include <string>

#include "content/templates/PanelKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIProgressBar.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UIWidget.h"
#include "screens/base/PanelGameLoading.h"
#include "screens/items/VWidgetUseItem.h"
#include "screens/play/PanelGame.h"
#include "ui/binding/BindUILabel.h"
#include "ui/binding/BindUIProgressBar.h"
#include "ui/localisation/UILocalize2.h"
#include "ui/tween/TweenLabelCounter.h"

using namespace Engine;

namespace {

const Color kInk = Color::FromBytes(92, 52, 28);
const Color kCream = Color::FromBytes(255, 248, 232);

// The position is local to the parent, so offsets add up: the user level box lies at y 855 and its
// label at 34 inside it, which puts the text at 889 in the HUD.
GameObject* Child(Transform* parent, const std::string& name, Vector3 pos = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    return go;
}

// The size is set outright and does not follow the picture, which is how the "px" sprite becomes a
// bar of 240 by 22.
UISprite* Sprite(Transform* parent, const std::string& name, const std::string& atlas, const std::string& sprite, int w,
                 int h, Vector3 pos, int depth) {
    auto* s = Child(parent, name, pos)->AddComponent<UISprite>();
    s->atlas(Atlas::Find(atlas));
    s->spriteName(sprite);
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

UILabel* Label(Transform* parent, const std::string& name, const std::string& text, int size, Vector3 pos, int depth,
               Color color, int width = 400) {
    auto* l = Child(parent, name, pos)->AddComponent<UILabel>();
    l->fontSize(size);
    l->text(text);
    // The box is 16 units taller than the font size, so a text of size 40 gets a height of 56.
    l->SetDimensions(width, size + 16);
    l->depth(depth);
    l->color(color);
    // A leading '@' marks a localisation key: the text is then also given to a UILocalize2 as its
    // key. Other text, such as "II", stays as written.
    if (!text.empty() && text[0] == '@') l->gameObject()->AddComponent<Tavix::UILocalize2>()->key = text;
    return l;
}

// A label that shows a data-context value, counted when `counted`. Built inactive so the binding
// sees its key when it wakes.
UILabel* BoundLabel(Transform* parent, const std::string& name, const std::string& key, const std::string& format,
                    int size, Vector3 pos, int depth, Color color, bool counted, int width = 400) {
    // The empty text keeps Label from adding a localiser, even when the format is a key such as
    // "@game.level_short"; the format goes to the binding instead.
    UILabel* l = Label(parent, name, "", size, pos, depth, color, width);
    GameObject* go = l->gameObject();
    go->SetActive(false);
    auto* bind = go->AddComponent<Tavix::BindUILabel>();
    bind->dataTypeKey = key;
    bind->format = format;
    // The binding gets one target: the counter for a counted value, the label itself otherwise.
    // The counter holds the label in the first case and starts disabled.
    if (counted) {
        auto* counter = go->AddComponent<Tavix::TweenLabelCounter>();
        counter->uiLabel = Ref<UILabel>(l);
        counter->format = format;  // a counted value is written by the counter, in its format
        counter->enabled(false);
        bind->tweenLabel = Ref<Tavix::TweenLabelCounter>(counter);
        bind->amountPerDuration = 200;
    } else {
        bind->uiLabel = Ref<UILabel>(l);
    }
    // This has to come after the fields above are set, because the binding reads them on waking.
    go->SetActive(true);
    return l;
}

// The picture's own object carries the button, so the whole w by h area takes the tap. Slicing
// stretches the middle of the art and keeps its corners, which lets one sprite serve buttons of
// different sizes. The text lies one depth above the picture, so it is not hidden behind it.
UIButton* Button(Transform* parent, const std::string& name, const std::string& text, int w, int h, Vector3 pos,
                 int depth) {
    UISprite* s = Sprite(parent, name, "Samples", "button", w, h, pos, depth);
    s->type(UIBasicSprite::Type::Sliced);
    s->raycastTarget = true;
    Label(s->transform(), "Label", text, 40, {0, 4, 0}, depth + 1, Color::white(), w);
    return s->gameObject()->AddComponent<UIButton>();
}

void BuildUserLevel(Transform* hud) {
    GameObject* box = Child(hud, "UserLevel", {250, 855, 0});
    BoundLabel(box->transform(), "Level", "USER_LEVEL_CURR", "@game.level_short", 40, {0, 34, 0}, 3, kInk, false, 260);
    UISprite* back = Sprite(box->transform(), "Back", "Game", "px", 240, 22, {0, -14, 0}, 2);
    back->color(Color::FromBytes(120, 90, 70));
    // The fill is 4 units smaller than the back in both directions and shares its centre, which
    // leaves a rim of 2 units all round. Its greater depth draws it over the back.
    UISprite* fill = Sprite(box->transform(), "Fill", "Game", "px", 236, 18, {0, -14, 0}, 3);
    fill->color(Color::FromBytes(255, 190, 60));
    fill->type(UIBasicSprite::Type::Filled);
    // The bar and its binding sit on an object of their own, so it can be off while they are wired
    // without touching the two pictures.
    GameObject* barGo = Child(box->transform(), "Bar");
    barGo->SetActive(false);
    auto* bar = barGo->AddComponent<UIProgressBar>();
    bar->foregroundWidget = Ref<UIWidget>(fill);
    bar->backgroundWidget = Ref<UIWidget>(back);
    auto* bind = barGo->AddComponent<Tavix::BindUIProgressBar>();
    bind->dataTypeKey = "USER_LEVEL_PROGRESS";
    bind->uiProgress = Ref<UIProgressBar>(bar);
    barGo->SetActive(true);
}

// The item buttons area: the bomb button offers a video while none is owned, the shuffle button
// refills after a timer; each shows its count.
void BuildItemArea(Transform* hud, PanelGame* panel) {
    GameObject* area = Child(hud, "ItemButtons", {0, -860, 0});
    struct Item {
        const char* name;
        const char* widget;
        const char* key;
        float x;
    } items[] = {{"Bomb", "UI/WidgetUseItemN", "ITEM_BOMB", -120}, {"LevelUp", "UI/WidgetUseItemT", "ITEM_LEVEL_UP", 120}};
    // The order of this table is the order of btnUseItem: the bomb first, then the level-up. When
    // a widget's template is not found, its slot still gets a count, but no entry is added to the
    // list.
    for (const Item& it : items) {
        GameObject* slot = Child(area->transform(), it.name, {it.x, 0, 0});
        if (auto prefab = Resources::Load<Prefab>(it.widget)) {
            GameObject* button = prefab->Instantiate(slot->transform());
            button->SetActive(true);
            panel->btnUseItem.emplace_back(button->GetComponent<VWidgetUseItem>());
        }
        BoundLabel(slot->transform(), "Count", it.key, "{0}", 36, {48, -48, 0}, 14, kCream, false, 120);
    }
}

// The root goes inactive before PanelGame is added, so the component does not wake while its
// button fields are still empty. HUD parts hang under one "HUD" child, apart from the combo pivot,
// which is a child of the root.
GameObject* BuildPanelGame() {
    GameObject* root = GameObject::Create("PanelGame");
    root->SetActive(false);
    root->AddComponent<UIPanel>();
    auto* panel = root->AddComponent<PanelGame>();
    Transform* hud = Child(root->transform(), "HUD")->transform();

    // Score in the middle, best score under it.
    BoundLabel(hud, "Score", "SCORE_NOW", "{0}", 88, {0, 880, 0}, 3, kInk, true, 500);
    BoundLabel(hud, "Best", "SCORE_BEST", "@game.best_score", 36, {0, 815, 0}, 3, kInk, false, 400);
    // Coins on the left.
    GameObject* coins = Child(hud, "Coins", {-270, 860, 0});
    Sprite(coins->transform(), "Icon", "Samples", "coin", 70, 70, {-70, 0, 0}, 2);
    BoundLabel(coins->transform(), "Amount", "COIN", PanelKit::kCoinFormat, 44, {40, 0, 0}, 3, kInk, true, 180);
    BuildUserLevel(hud);

    panel->btnPause = Ref<UIButton>(Button(hud, "BtnPause", "II", 120, 110, {-465, 860, 0}, 2));
    panel->btnShop = Ref<UIButton>(Button(hud, "BtnShop", "@game.shop", 150, 110, {455, 860, 0}, 2));
    BuildItemArea(hud, panel);

    UIButton* report = Button(hud, "BtnReport", "@debug.report", 170, 80, {440, -880, 0}, 2);
    Ref<PanelGame> self(panel);
    // The handler keeps a Ref and asks it at the moment of the click, so a click does nothing once
    // the Ref yields null. A raw pointer could not tell.
    report->onClick.emplace_back([self] {
        if (auto* p = self.get()) p->OnClick_Report();
    });
    panel->TEST_btnReport = Ref<UIButton>(report);
    // The single entry is the HUD object itself, so hiding it takes the score, coins, level bar
    // and buttons along. The combo pivot lies outside it and is not affected.
    panel->hideOnTutotial = {Ref<GameObject>(hud->gameObject())};
    // Combo messages and score pop-ups are widgets: their anchor lies on this screen, about over
    // the board's centre (a combo message puts it there exactly when it shows).
    panel->pivotComboMessage = Ref<Transform>(Child(root->transform(), "PivotComboMessage", {0, -72, 0})->transform());
    return root;
}

// Depth 950 puts this panel above the blocker's 900, so the loading screen stays in view when both
// are up.
GameObject* BuildLoading() {
    GameObject* root = GameObject::Create("PanelGameLoading");
    root->SetActive(false);
    root->AddComponent<UIPanel>()->depth(950);
    // The cover is centred and reaches 2000 units to each side, far beyond the HUD's outermost
    // positions near 900. As a raycast target it also keeps taps from the screen below.
    UISprite* cover = Sprite(root->transform(), "Cover", "Panels", "pnl_dim", 4000, 4000, {}, 0);  // no board art yet
    cover->color(Color::FromBytes(250, 236, 214));
    cover->raycastTarget = true;
    Label(root->transform(), "Label", "@ui.loading", 56, {0, 0, 0}, 1, kInk, 600);
    root->AddComponent<PanelGameLoading>();
    return root;
}

// A bare UIWidget has no picture, so this panel catches input over 4000 by 4000 units without
// drawing anything. Panels that must stay usable while it is up need a depth above 900.
GameObject* BuildBlocker() {
    GameObject* root = GameObject::Create("CommonBlocker");
    root->SetActive(false);
    root->AddComponent<UIPanel>()->depth(900);
    auto* w = Child(root->transform(), "Catcher")->AddComponent<UIWidget>();
    w->SetDimensions(4000, 4000);
    w->raycastTarget = true;
    return root;
}

}  // namespace

// The functions themselves are handed over, not finished objects. Their paths are the header's
// constants, so callers can load by the same names.
void PlayScreenTemplates::Register() {
    Resources::RegisterTemplate(kPanelGame, BuildPanelGame);
    Resources::RegisterTemplate(kLoading, BuildLoading);
    Resources::RegisterTemplate(kBlocker, BuildBlocker);
}
