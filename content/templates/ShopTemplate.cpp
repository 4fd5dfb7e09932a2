// The chef shop: the coin balance, the draw and video offers, and the chef grid.
#include <string>

#include "content/templates/MetaTemplates.h"
#include "content/templates/PanelKit.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UITexture.h"
#include "engine/widgets/UIWidget.h"
#include "screens/offers/WidgetProductBuyAd.h"
#include "screens/offers/WidgetProductBuyMoney.h"
#include "screens/shop/PanelShop.h"
#include "screens/shop/ShopChefItem.h"
#include "screens/shop/ShopChefItemCol.h"
#include "screens/shop/ShopChefList.h"
#include "ui/binding/BindUILabel.h"
#include "ui/tween/TweenLabelCounter.h"

using namespace Engine;

namespace {

// Used both for the cells built into a row and for the list's column count, which have to agree.
// Cell centres its columns for three, so another count also needs a new offset there.
constexpr int kColumns = 3;
// Both the height of a row's widget and the value given to the list. Cells are 260 high, so 40
// units stay free between rows.
constexpr int kRowHeight = 300;
constexpr int kCell = 260;

// The coin balance, following the data store's "COIN".
void Balance(Transform* parent, Vector3 pos) {
    UISprite* pill = PanelKit::Sprite(parent, "Coins", "pnl_pill", 320, 90, pos, 3, true);
    PanelKit::Sprite(pill->transform(), "Coin", "SkillCoin", 76, 76, {-118, 2, 0}, 4, false, PanelKit::kGameAtlas);
    UILabel* amount = PanelKit::Label(pill->transform(), "Amount", "0", 46, {28, 4, 0}, 5, PanelKit::White(), 220);
    GameObject* go = amount->gameObject();
    go->SetActive(false);  // the binding reads its key when it wakes
    auto* bind = go->AddComponent<Tavix::BindUILabel>();
    bind->dataTypeKey = "COIN";
    // Counted like the play screen's balance, and grouped as every other coin amount is.
    auto* counter = go->AddComponent<Tavix::TweenLabelCounter>();
    // The counter writes to the label and the binding is given the counter, so the binding's own
    // label field is left unset.
    counter->uiLabel = Ref<UILabel>(amount);
    counter->format = PanelKit::kCoinFormat;
    counter->enabled(false);
    bind->tweenLabel = Ref<Tavix::TweenLabelCounter>(counter);
    bind->amountPerDuration = 200;
    // Waking comes last, when the key, the counter and its format are in place.
    go->SetActive(true);
}

// The looks are all centred on the cell with the same size and depth, so they lie on top of one
// another and are meant to be shown one at a time. The object is returned so that it can be
// switched along with its children.
GameObject* Look(Transform* cell, const std::string& name, const std::string& sprite) {
    return PanelKit::Sprite(cell, name, sprite, kCell, kCell, {}, 1)->gameObject();
}

ShopChefItemCol* Cell(Transform* row, int k) {
    GameObject* go = GameObject::Create("Col" + std::to_string(k), row);
    // Columns 0, 1 and 2 lie at -290, 0 and 290. With cells 260 wide this leaves gaps of 30 and a
    // total width of 840 inside the row's 900.
    go->transform()->localPosition({static_cast<float>((k - 1) * 290), 0, 0});
    auto* col = go->AddComponent<ShopChefItemCol>();
    Transform* t = go->transform();
    GameObject* normal = Look(t, "Normal", "Shop_cell_normal");
    GameObject* selected = Look(t, "Selected", "Shop_cell_selected");
    GameObject* locked = Look(t, "Locked", "Shop_cell_locked");
    PanelKit::Sprite(locked->transform(), "Lock", "pnl_icon_lock", 84, 96, {0, 20, 0}, 2);
    PanelKit::Label(locked->transform(), "Text", "@chef.locked", 34, {0, -80, 0}, 3, PanelKit::White(), 230);
    // The locked look gets no chef picture, just the lock and its text. In texUnit the normal
    // look's texture comes first and the selected look's second; both need the same chef.
    for (GameObject* look : {normal, selected})
        col->texUnit.emplace_back(PanelKit::Texture(look->transform(), "Chef", 196, 210, {0, 10, 0}, 2));
    PanelKit::Label(selected->transform(), "Text", "@chef.selected", 32, {0, -104, 0}, 3, PanelKit::Brown(), 230);
    // The mark is a child of the cell and not of a look, so switching looks does not hide it.
    UISprite* mark = PanelKit::Sprite(t, "New", "Shop_new", 92, 92, {96, 96, 0}, 3);
    PanelKit::Label(mark->transform(), "Text", "@chef.new", 24, {0, 2, 0}, 4, PanelKit::White(), 90);
    col->widNewMark.emplace_back(mark->gameObject());
    col->widNormal = Ref<GameObject>(normal);
    col->widSelected = Ref<GameObject>(selected);
    col->widLocked = Ref<GameObject>(locked);
    // One unseen widget takes the taps for the whole cell, whichever look is showing. Its depth of
    // 5 is above everything else in the cell, the highest being the mark's text at 4.
    auto* hit = GameObject::Create("Hit", t)->AddComponent<UIWidget>();
    hit->SetDimensions(kCell, kCell);
    hit->depth(5);
    hit->raycastTarget = true;
    col->btnAction = Ref<UIButton>(hit->gameObject()->AddComponent<UIButton>());
    return col;
}

}  // namespace

GameObject* MetaTemplates::BuildShopChefItem() {
    GameObject* root = GameObject::Create("ShopChefItem");
    // The row stays off while it is put together, so ShopChefItem does not wake before its columns
    // exist.
    root->SetActive(false);
    root->AddComponent<UIWidget>()->SetDimensions(900, kRowHeight);
    auto* item = root->AddComponent<ShopChefItem>();
    // Cells are appended from left to right, so the index in columns is also the position in the
    // row.
    for (int k = 0; k < kColumns; ++k) item->columns.emplace_back(Cell(root->transform(), k));
    root->SetActive(true);  // the list shows its items as they are made
    return root;
}

// Builds the shop from top to bottom: ribbon, balance, the two offers side by side, then the list.
// The panel's fields receive the close button, both offers and the list.
GameObject* MetaTemplates::BuildShop() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelShop>("PanelShop", root);
    Transform* win = PanelKit::Window(root);
    PanelKit::Card(win, 980, 1700, {0, -40, 0});
    PanelKit::Ribbon(win, "@chef.shop", 640, {0, 800, 0});
    panel->btnClose = Ref<UIButton>(PanelKit::CloseX(win, {430, 770, 0}, 6));
    Balance(win, {0, 650, 0});

    auto* draw = PanelKit::Offer<WidgetProductBuyMoney>(win, "BtnCoin", "pnl_btn_green", "@chef.draw", 440, 160,
                                                        {-230, 500, 0}, 3);
    // These strings name the panels that follow the offer: one for a completed draw, one for too
    // few coins. The video offer below sets just the first, as it costs no coins.
    draw->completeFeedbackPanelType = "reward_chef";
    draw->notEnoughPanelType = "need_coin";
    PanelKit::Check(draw);
    // Both offers are stored as WidgetProductBuy, the type their two classes share, so the panel
    // can treat them alike.
    panel->btnCoin = Ref<WidgetProductBuy>(draw);
    auto* video = PanelKit::Offer<WidgetProductBuyAd>(win, "BtnAd", "pnl_btn_blue", "@shop.video_coins", 440, 160,
                                                      {230, 500, 0}, 3);
    video->completeFeedbackPanelType = "reward_coin";
    PanelKit::Check(video);
    panel->btnAd = Ref<WidgetProductBuy>(video);

    PanelKit::Label(win, "ListTitle", "@chef.list", 48, {0, 370, 0}, 3, PanelKit::Brown(), 600);
    // Centred at -260 and 1180 high, the list reaches from 330 down to -850: below its title at
    // 370 and 40 units above the card's lower edge at -890.
    auto* list = MetaTemplates::List<ShopChefList>(win, 920, 1180, {0, -260, 0}, kRowHeight);
    list->columns = kColumns;
    // The rows are given as a template path, not as an object; the template behind it has to hold
    // kColumns cells.
    list->itemPrefab = kShopRow;
    panel->scrollView = Ref<ShopChefList>(list);
    return root;
}
