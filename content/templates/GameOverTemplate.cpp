// "game_over": the revive offers (video and coins side by side, or coins alone), the exit
// button when no revive is left, and a close button that leaves to the title.
#include "content/templates/PanelKit.h"
#include "content/templates/PanelTemplates.h"
#include "content/templates/TitleTemplates.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UISprite.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/gameover/PanelGameOver.h"
#include "screens/offers/WidgetProductBuyAd.h"
#include "screens/offers/WidgetProductBuyMoney.h"

using namespace Engine;

// Root comes first because it creates the panel object and hands it back through root, which later
// calls build on. Each widget the panel drives at run time is stored in one of its fields; the
// rest of the tree is fixed decoration.
GameObject* PanelTemplates::BuildGameOver() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelGameOver>("PanelGameOver", root, Tavix::PanelBackdropType::Black);
    PanelKit::Sound(root, "SFX_die");
    Transform* win = PanelKit::Window(root, 0.3f);
    PanelKit::Card(win, 900, 900, {0, 0, 0});
    PanelKit::Ribbon(win, "@gameover.title", 700, {0, 430, 0});
    PanelKit::Label(win, "Question", "@gameover.question", 58, {0, 230, 0}, 2, PanelKit::Brown(), 780);
    UISprite* full = PanelKit::Sprite(win, "Full", "overlay_panel", 560, 233, {0, 40, 0}, 2, false, PanelKit::kGameAtlas);
    PanelKit::Label(full->transform(), "Text", "@gameover.full", 74, {0, 6, 0}, 3, Color::FromBytes(239, 106, 76), 500);

    // The pair shares one row: 380 wide and centred at -200 and 200, they span -390 to -10 and 10
    // to 390, which leaves a gap of 20 inside the 900 card.
    auto* ad = PanelKit::Offer<WidgetProductBuyAd>(win, "BtnAd", "pnl_btn_blue", "@gameover.revive", 380, 150,
                                                   {-200, -190, 0}, 3);
    auto* coin = PanelKit::Offer<WidgetProductBuyMoney>(win, "BtnCoin", "pnl_btn_orange", "@gameover.revive", 380,
                                                        150, {200, -190, 0}, 3);
    // Shares its centre with BtnExit and overlaps the pair above, so the panel has to show just
    // one of the three choices at a time.
    auto* coinOnly = PanelKit::Offer<WidgetProductBuyMoney>(win, "BtnCoinOnly", "pnl_btn_orange", "@gameover.revive",
                                                            520, 150, {0, -190, 0}, 3);
    // The casts give both pointers one type, which the braced list needs. The video offer is left
    // out, as the panel key named here is for a purchase short of coins.
    for (WidgetProductBuy* o : {static_cast<WidgetProductBuy*>(coin), static_cast<WidgetProductBuy*>(coinOnly)})
        o->notEnoughPanelType = "need_coin";
    panel->btnAd = ad;
    panel->btnCoin = coin;
    panel->btnCoinOnly = coinOnly;
    panel->btnExit = PanelKit::Button(win, "BtnExit", "pnl_btn_green", "@gameover.exit", 460, 150, {0, -190, 0}, 3);
    panel->btnClose = PanelKit::CloseX(win, {400, 420, 0}, 8);
    // Other games' clip under the window, where the title's scenes provide the widget.
    if (Engine::Resources::Load<Engine::Prefab>(TitleTemplates::kCrossPromotion)) {
        // Reached only when the template was found; otherwise crosspromotion is left untouched. At
        // y -640 its centre lies 190 below the card's lower edge at -450.
        GameObject* promo = Tavix::PrefabUtil::Instantiate(std::string(TitleTemplates::kCrossPromotion), win);
        promo->transform()->localPosition({0, -640, 0});
        panel->crosspromotion = promo->GetComponent<WidgetCrossPromotion>();
    }
    // Runs once the offers are fully set up; an offer added to this panel needs a place in this
    // list too.
    for (WidgetProductBuy* o : {static_cast<WidgetProductBuy*>(ad), static_cast<WidgetProductBuy*>(coin),
                                static_cast<WidgetProductBuy*>(coinOnly)})
        PanelKit::Check(o);
    return root;
}
