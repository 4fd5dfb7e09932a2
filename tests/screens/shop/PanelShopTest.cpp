#include <algorithm>
#include <numeric>
#include <vector>

#include "MetaWorld.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIInputEvent.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UITexture.h"
#include "game/settings/Constants.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "screens/offers/WidgetProductBuy.h"
#include "screens/rewards/PanelRewardChef.h"
#include "screens/shop/PanelShop.h"
#include "screens/shop/ShopChefItem.h"
#include "screens/shop/ShopChefItemCol.h"
#include "screens/shop/ShopChefList.h"

using Tavix::Achievement::AchieveControl;

namespace {

class ShopTest : public MetaWorld {
protected:
    static GameData* data() { return GameData::instance(); }
    static int Draws() { return AchieveControl::Get("gatcha", "GATCHA_COIN", "", false); }
    PanelShop* OpenShop() { return Open<PanelShop>("shop"); }
    // One draw through the offer button; the chef reward panel is closed again. Answers the chef.
    int Draw(PanelShop* shop) {
        Click(shop->btnCoin->btnBuy.get());
        Frame();
        auto* reward = dynamic_cast<PanelRewardChef*>(Top());
        if (!reward) return -1;
        int chef = reward->unitId;
        CloseTop();
        return chef;
    }
    // The cell showing a chef, among the list's visible rows.
    ShopChefItemCol* CellOf(PanelShop* shop, int chef) {
        for (auto& item : shop->scrollView->GetVisibleItems())
            if (auto* row = dynamic_cast<ShopChefItem*>(item.get()))
                for (auto& c : row->columns)
                    if (c && c->unitId == chef && c->gameObject()->activeSelf()) return c.get();
        return nullptr;
    }
    static bool Shown(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(ShopTest, FirstDrawCostsTheFirstPriceAndRaisesTheNext) {
    data()->IncrCoin(200, false);
    PanelShop* shop = OpenShop();
    EXPECT_EQ(shop->btnCoin->product.price, (Money{MoneyType::coin, 200}));
    EXPECT_EQ(shop->btnCoin->product.type, ProductItemType::chef);
    EXPECT_EQ(shop->btnAd->product, (ProductInfo{ProductItemType::coin, 0, 150, Money::DEFAULT_PRICE_AD}));

    int chef = Draw(shop);
    EXPECT_GE(chef, 1);
    EXPECT_EQ(data()->GetCoin(), 0);
    EXPECT_TRUE(data()->IsUnlockedChef(chef));
    EXPECT_EQ(Draws(), 1);
    EXPECT_EQ(shop->btnCoin->product.price.amount, 500);
    EXPECT_EQ(TopType(), "shop");

    // Saved: the next start reads the balance, the chef and the raised price from the file.
    Restart();
    EXPECT_EQ(data()->GetCoin(), 0);
    EXPECT_TRUE(data()->IsUnlockedChef(chef));
    data()->ResetChefUnlockPrice();
    EXPECT_EQ(data()->GetChefUnlockPrice(), 500);
}

TEST_F(ShopTest, DrawsUntilEveryChefIsOwnedThenTheDrawIsClosed) {
    const auto& prices = Constants::CHEF_PRICES;
    int total = std::accumulate(prices.begin(), prices.end(), 0);
    data()->IncrCoin(total + prices.back(), false);
    PanelShop* shop = OpenShop();
    std::vector<int> drawn;
    for (size_t i = 0; i < prices.size(); ++i) {
        ASSERT_EQ(shop->btnCoin->product.price.amount, prices[i]) << "draw " << i;
        ASSERT_TRUE(shop->btnCoin->isEnabled());
        drawn.push_back(Draw(shop));
    }
    std::sort(drawn.begin(), drawn.end());
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), Constants::CHEF_IDS.begin(), Constants::CHEF_IDS.end()));
    const int left = prices.back();  // enough for one more draw at the last price
    EXPECT_EQ(data()->GetCoin(), left);
    EXPECT_FALSE(data()->HasBuyableChef());
    EXPECT_FALSE(shop->btnCoin->isEnabled());
    // Even a tap that reaches the offer takes nothing and opens nothing.
    shop->btnCoin->Click();
    Frame();
    EXPECT_EQ(data()->GetCoin(), left);
    EXPECT_EQ(TopType(), "shop");

    CloseTop();
    Restart();
    EXPECT_EQ(data()->GetChefs().size(), Constants::CHEF_IDS_WITH_DEFAULT.size());
    EXPECT_EQ(Draws(), static_cast<int>(prices.size()));
    EXPECT_EQ(data()->GetCoin(), left);
    shop = OpenShop();
    EXPECT_FALSE(shop->btnCoin->isEnabled());
    // Past the table the price stays at its last entry, never below zero.
    EXPECT_EQ(shop->btnCoin->product.price.amount, prices.back());
}

TEST_F(ShopTest, TooFewCoinsShowsTheNotEnoughPanelAndTakesNothing) {
    data()->IncrCoin(199, false);
    PanelShop* shop = OpenShop();
    Click(shop->btnCoin->btnBuy.get());
    Frame();
    EXPECT_EQ(TopType(), "need_coin");
    EXPECT_EQ(data()->GetCoin(), 199);
    EXPECT_EQ(data()->GetChefs(), (std::vector<int>{0}));
    EXPECT_EQ(Draws(), 0);
}

// Killed while the chef reward is still on screen: the next start has the coins paid, the chef
// owned and marked new, and the draw counted.
TEST_F(ShopTest, AKillDuringADrawLosesNeitherTheCoinsNorTheChef) {
    data()->IncrCoin(700, false);
    int chef = -1;
    RunKilled([&] {
        PanelShop* shop = OpenShop();
        Click(shop->btnCoin->btnBuy.get());
        Frame();
        if (auto* reward = dynamic_cast<PanelRewardChef*>(Top())) chef = reward->unitId;
        // The parent cannot see the child's variables: leave the chef in the file's scratch key.
        Tavix::EncryptedPlayerPrefs::SetInt("_TEST_DRAWN", chef);
        Run(0.5f);
    });
    chef = Tavix::EncryptedPlayerPrefs::GetInt("_TEST_DRAWN", -1);
    ASSERT_GE(chef, 1);
    EXPECT_EQ(data()->GetCoin(), 500);
    EXPECT_TRUE(data()->IsUnlockedChef(chef));
    EXPECT_EQ(data()->GetNewChefs(), (std::vector<int>{chef}));
    EXPECT_EQ(Draws(), 1);
}

TEST_F(ShopTest, AVideoAddsCoinsAndAFailedOneAddsNothing) {
    data()->IncrCoin(100, false);
    PanelShop* shop = OpenShop();
    StandInVideo::earned = false;
    Click(shop->btnAd->btnBuy.get());
    Run(1.0f);
    EXPECT_EQ(data()->GetCoin(), 100);
    EXPECT_EQ(TopType(), "shop");

    StandInVideo::earned = true;
    Click(shop->btnAd->btnBuy.get());
    Run(1.0f);
    EXPECT_EQ(TopType(), "reward_coin");
    CloseTop();
    EXPECT_EQ(data()->GetCoin(), 250);
    EXPECT_TRUE(data()->CanBuy(shop->btnCoin->product.price));
    Restart();
    EXPECT_EQ(data()->GetCoin(), 250);
}

TEST_F(ShopTest, ListOpensOnTheRowOfTheSelectedChef) {
    struct Case {
        int selected;
        int row;
    };
    for (Case c : {Case{0, 0}, Case{7, 2}, Case{14, 4}}) {
        data()->AddChef(c.selected);
        data()->SetSelectedChef(c.selected);
        PanelShop* shop = OpenShop();
        EXPECT_EQ(shop->scrollView->columns, 3);
        EXPECT_EQ(shop->scrollView->config.dataIndex, c.row) << c.selected;
        ShopChefItemCol* cell = CellOf(shop, c.selected);
        ASSERT_NE(cell, nullptr) << c.selected;
        EXPECT_TRUE(cell->isSelected);
        CloseTop();
    }
    // Rows of three in table order.
    auto rows = OpenShop()->scrollView->GetUnitDataList();
    ASSERT_EQ(rows->size(), 5u);
    EXPECT_EQ(std::dynamic_pointer_cast<ShopChefItem::Data>(rows->at(2))->columns, (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(std::dynamic_pointer_cast<ShopChefItem::Data>(rows->at(4))->columns, (std::vector<int>{12, 13, 14}));
}

// The pointer as the platform hands it to the UI camera, over a 1080 x 1920 window.
class ShopPointer : public ShopTest {
protected:
    using Ev = Engine::UIInputEvent;
    void SetUp() override {
        ShopTest::SetUp();
        Engine::UICamera::ResetInput();
        cam = Engine::GameObject::Create("UICamera")->AddComponent<Engine::UICamera>();
        cam->screenSize({1080, 1920});
    }
    void TearDown() override {
        Engine::UICamera::ResetInput();
        ShopTest::TearDown();
    }
    Engine::Vector2 Pixel(Engine::Vector3 world) const { return cam->WorldToScreen(world); }
    // A mouse drag from one pixel to another in small steps, a frame each.
    void DragMouse(Engine::Vector2 from, Engine::Vector2 to) {
        Engine::UICamera::ProcessEvent(Ev::Down(Ev::Source::Mouse, 0, from));
        Frame();
        for (int i = 1; i <= 12; ++i) {
            Engine::UICamera::ProcessEvent(Ev::Move(Ev::Source::Mouse, 0, from + (to - from) * (i / 12.0f)));
            Frame();
        }
        Engine::UICamera::ProcessEvent(Ev::Up(Ev::Source::Mouse, 0, to));
        Frame();
    }
    void Wheel(Engine::Vector2 at, float steps) {
        Ev e;
        e.type = Ev::Type::Scroll;
        e.position = at;
        e.scroll = steps;
        Engine::UICamera::ProcessEvent(e);
        Frame();
    }
    Engine::UICamera* cam = nullptr;
};

// Chefs below the first rows are reached by dragging the list (on a chef's button or between
// them) and by the wheel; a drag that starts on a chef does not choose it.
TEST_F(ShopPointer, TheChefListScrollsByDragAndByTheWheel) {
    data()->AddChef(1);
    PanelShop* shop = OpenShop();
    Engine::UIScrollView* view = shop->scrollView->scrollView.get();
    ASSERT_NE(view, nullptr);
    ShopChefItemCol* cell = CellOf(shop, 1);
    ASSERT_NE(cell, nullptr);
    const float top = view->transform()->localPosition().y;
    Engine::Vector3 on = cell->btnAction->transform()->position();
    Engine::Vector3 up = view->transform()->TransformDirection({0, 500, 0});
    DragMouse(Pixel(on), Pixel(on + up));
    Run(1.0f);
    const float dragged = view->transform()->localPosition().y;
    EXPECT_GT(dragged, top + 200) << "the drag moved the list";
    EXPECT_EQ(data()->GetSelectedChef(), 0) << "the drag chose the chef it started on";
    EXPECT_NE(CellOf(shop, 14), nullptr) << "the last row came into view";

    // The wheel turned away from the player moves back up the list.
    Engine::Vector2 middle = Pixel(view->transform()->position());
    Wheel(middle, 3.0f);
    Run(1.0f);
    EXPECT_LT(view->transform()->localPosition().y, dragged - 50) << "the wheel moved the list back";
}

TEST_F(ShopTest, TapsOnCellsAndTheNewMark) {
    data()->IncrCoin(200, false);
    data()->AddChef(3);
    data()->ClearNewChefs();
    PanelShop* shop = OpenShop();
    ShopChefItemCol* def = CellOf(shop, 0);
    ShopChefItemCol* three = CellOf(shop, 3);
    ShopChefItemCol* locked = CellOf(shop, 5);
    ASSERT_TRUE(def && three && locked);
    EXPECT_TRUE(Shown(def->widSelected) && !Shown(def->widNormal) && !def->btnAction->isEnabled());
    EXPECT_TRUE(Shown(three->widNormal) && three->btnAction->isEnabled());
    EXPECT_TRUE(Shown(locked->widLocked) && !Shown(locked->widNormal) && !Shown(locked->widSelected));

    Click(def->btnAction.get());     // the selected chef: nothing
    Click(locked->btnAction.get());  // a locked chef: nothing
    EXPECT_EQ(data()->GetSelectedChef(), 0);
    Click(three->btnAction.get());
    EXPECT_EQ(data()->GetSelectedChef(), 3);
    EXPECT_TRUE(Shown(three->widSelected) && !three->btnAction->isEnabled());
    EXPECT_TRUE(Shown(def->widNormal) && def->btnAction->isEnabled());

    // A drawn chef wears the mark while the shop stays open, and not on the next visit.
    int chef = Draw(shop);
    ShopChefItemCol* fresh = CellOf(shop, chef);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isNew);
    EXPECT_TRUE(Shown(fresh->widNewMark[0]));
    EXPECT_FALSE(Shown(three->widNewMark[0]));
    CloseTop();
    EXPECT_TRUE(data()->GetNewChefs().empty());
    shop = OpenShop();
    fresh = CellOf(shop, chef);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isNew);
    EXPECT_FALSE(Shown(fresh->widNewMark[0]));
}

// A recycled cell that showed one chef never keeps that picture for another: a locked chef drawn
// later gets its own picture even though the cell's id did not change.
TEST_F(ShopTest, ACellShowsThePictureOfItsOwnChef) {
    auto* go = Engine::GameObject::Create("Cell");
    auto* col = go->AddComponent<ShopChefItemCol>();
    auto* tex = Engine::GameObject::Create("Chef", go->transform())->AddComponent<Engine::UITexture>();
    col->texUnit.emplace_back(tex);
    auto picture = [](int id) { return GameData::GetChefThumbnail(id).get(); };
    ASSERT_NE(picture(3), nullptr);
    ASSERT_NE(picture(3), picture(5));

    data()->AddChef(3);
    col->Init(3, nullptr);
    EXPECT_EQ(tex->mainTexture(), picture(3));
    col->Init(5, nullptr);  // locked: no picture of its own yet
    EXPECT_FALSE(col->isUnlocked);
    data()->AddChef(5);
    col->Init(5, nullptr);
    EXPECT_EQ(tex->mainTexture(), picture(5));
}

}  // namespace
