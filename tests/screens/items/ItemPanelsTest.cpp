/*
 * Checks the panel on which the player aims a bomb or level-up item, and the two item buttons, one
 * refilled by a timer and one that opens an offer. A test puts pieces into a small model with Add,
 * sets the owned items with Own and opens the panel with Aim, which also attaches the receiver. A
 * tap or a cancel closes the panel, and the receiver then holds the piece it named, or null. The
 * button tests need no model; they step the world and read GameData, the bar and the reports.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/templates/BoardTemplates.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/environment/GameEnvironment.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIProgressBar.h"
#include "engine/widgets/UIWidget.h"
#include "game/model/GameModel.h"
#include "game/units/UnitBase.h"
#include "screens/items/PanelItemBuy.h"
#include "screens/items/PanelItemUse.h"
#include "screens/items/WidgetUseItemN.h"
#include "screens/items/WidgetUseItemT.h"
#include "screens/options/MenuFixture.h"

namespace {

using Engine::Ref;

// A piece with a kind chosen at creation, so a board can be filled without the game's own piece
// classes.
struct TestUnit : UnitBase {
    explicit TestUnit(UnitType k) : kind(k) {}
    UnitType type() const override { return kind; }
    UnitType kind;
};

// Receives the aiming panel's close result the way the play screen does.
class TargetReceiver : public Engine::Component {
public:
    // Kept apart from target because a cancel also calls back, with null; target alone could not
    // tell that from no call at all.
    bool called = false;
    UnitBase* target = nullptr;
    void OnClose_PanelItemUse(UnitBase* t) {
        called = true;
        target = t;
    }
};

class ItemPanels : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        // The hash counter is static and outlives a test, so it is reset before pieces are
        // numbered.
        UnitBase::ResetInitialHash();
        // Seven rows of five columns: x runs from 0 to 4 and y from 0 to 6. Cells are named x_y,
        // so 4_6 is the last column of the last row.
        model = std::make_unique<GameModel>(BoardGrid(7, 5, 1.0f));
        receiver = Engine::GameObject::Create("Receiver")->AddComponent<TargetReceiver>();
    }
    void TearDown() override {
        // The model refers to pieces that live in the world, so it is released before the base
        // class tears down.
        model.reset();
        MenuWorld::TearDown();
    }
    // The level-up item's timer button, built from its template and shown.
    static WidgetUseItemT* LevelUpTimer() {
        auto* go = Engine::Resources::Load<Engine::Prefab>("UI/WidgetUseItemT")->Instantiate();
        if (!go) return nullptr;
        go->SetActive(true);
        return go->GetComponent<WidgetUseItemT>();
    }
    // 'c' coin, 'h' chest, 'b' bomb, 't' level-up-top, a digit a block of that level.
    TestUnit* Add(char c, int x, int y) {
        UnitType kind = c == 'c' ? UnitType::Coin : c == 'h' ? UnitType::Chest : c == 'b' ? UnitType::Bomb
                        : c == 't'                                            ? UnitType::LevelUpTop
                                                                              : UnitType::Block;
        auto* u = Engine::GameObject::Create("piece")->AddComponent<TestUnit>(kind);
        // The digit's distance from '0' is the level, so '3' gives 3; the other kinds have no
        // level and get 0.
        u->level = kind == UnitType::Block ? c - '0' : 0;
        u->hash = UnitBase::HASH_ID++;
        u->x = x;
        u->y = y;
        // The grid stores the hash and units the piece, so both have to be filled before a cell
        // can lead to its piece.
        model->grids[y][x] = u->hash;
        model->units.emplace_back(u);
        return u;
    }
    // Uses up what is owned before adding, so the player ends with exactly `count` whatever was
    // there before; 0 leaves none.
    static void Own(ProductItemType type, int count) {
        GameData* data = GameData::instance();
        while (data->HasItem(type)) data->UseItem(type);
        if (count > 0) data->IncrItem(type, count, false);
    }
    // The item mode is entered before the model is handed to Init, and the listener is attached
    // before anything can close the panel. The last Buttons call drops the reports made while
    // opening, so a test sees only those of its own actions.
    PanelItemUse* Aim(ProductItemType type) {
        model->EnterItemMode(type);
        auto* panel = dynamic_cast<PanelItemUse*>(nav->PushPanel("item_use"));
        EXPECT_NE(panel, nullptr);
        panel->AddOnClose(receiver, "OnClose_PanelItemUse", &TargetReceiver::OnClose_PanelItemUse);
        panel->Init(model.get());
        Run(0.5f);
        Buttons();
        return panel;
    }
    // The panel goes by the name of the tapped object, so a bare object called x_y is enough to
    // act as a cell.
    static Engine::GameObject* Cell(const std::string& name) { return Engine::GameObject::Create(name); }

    std::unique_ptr<GameModel> model;
    TargetReceiver* receiver = nullptr;
};

TEST_F(ItemPanels, BombTakesOnlyABlockOrLevelUpTopPieceAndNamesItAsTheResult) {
    TestUnit* hand = Add('3', 2, 0);
    model->currUnit = hand;
    Add('c', 0, 6);
    Add('h', 1, 6);
    Add('b', 3, 6);
    TestUnit* block = Add('2', 4, 6);
    Own(ProductItemType::bomb, 1);
    PanelItemUse* panel = Aim(ProductItemType::bomb);
    // The model keeps the piece in hand while the player aims.
    EXPECT_EQ(model->keepedUnit(), hand);

    // None of these picks a target: the panel stays open and keeps listening.
    for (const char* name : {"0_6", "1_6", "3_6", "2_3", "2_0", "Cell", "4_6_1", "a_6", "4_", "_6", " 4_6", "9_9", ""}) {
        // 0_6, 1_6 and 3_6 hold a coin, a chest and a bomb, 2_3 is empty, 2_0 holds the piece in
        // hand and 9_9 is off the board. The others are not two plain numbers joined by one
        // underscore: a word, a third part, a letter, a missing half, a leading blank or nothing.
        SCOPED_TRACE(name);
        panel->OnTapObject(Cell(name));
        EXPECT_TRUE(panel->isTargeting());
        EXPECT_FALSE(receiver->called);
    }
    panel->OnTapObject(nullptr);
    EXPECT_FALSE(receiver->called);

    panel->OnTapObject(Cell("4_6"));
    // Targeting ends within the tap itself; the receiver and the panel count are read a frame
    // later.
    EXPECT_FALSE(panel->isTargeting());
    Frame();
    EXPECT_TRUE(receiver->called);
    EXPECT_EQ(receiver->target, block);
    EXPECT_EQ(nav->panelCount(), 1) << "a use closes at once";

    receiver->called = false;
    panel = Aim(ProductItemType::bomb);
    // Added after the panel opened, so the tap has to look at the board as it is now rather than
    // as it was at Init.
    TestUnit* top = Add('t', 4, 5);
    panel->OnTapObject(Cell("4_5"));
    Frame();
    EXPECT_EQ(receiver->target, top);
}

TEST_F(ItemPanels, ShuffleUsesAnyCellAndNamesTheFirstPieceAsAMarker) {
    TestUnit* first = Add('1', 0, 6);
    Add('2', 1, 6);
    Add('3', 2, 0);
    Own(ProductItemType::levelUp, 1);
    PanelItemUse* panel = Aim(ProductItemType::levelUp);
    panel->OnTapObject(Cell("3_2"));  // an empty cell
    Frame();
    EXPECT_TRUE(receiver->called);
    // Null means a cancel, so an item that needs no target still has to name some piece to show
    // that it was used.
    EXPECT_EQ(receiver->target, first);
}

TEST_F(ItemPanels, CancellingByBackKeyOrTheItemsOwnButtonNamesNoTargetAndReportsIt) {
    Add('1', 0, 6);
    Add('2', 1, 6);
    Own(ProductItemType::bomb, 1);
    Own(ProductItemType::levelUp, 1);
    struct Case {
        ProductItemType type;
        bool backKey;
        const char* report;
    };
    for (Case c : {Case{ProductItemType::bomb, true, "INGAME_ACTION cancel_bomb"},
                   Case{ProductItemType::levelUp, true, "INGAME_ACTION cancel_levelup"},
                   Case{ProductItemType::bomb, false, "INGAME_ACTION cancel_bomb"},
                   Case{ProductItemType::levelUp, false, "INGAME_ACTION cancel_levelup"}}) {
        SCOPED_TRACE(c.report);
        receiver->called = false;
        // An address that is only compared, never followed. Starting from non-null, a null
        // afterwards proves that the callback wrote it.
        receiver->target = reinterpret_cast<UnitBase*>(1);
        PanelItemUse* panel = Aim(c.type);
        if (c.backKey) Back();
        else Click(c.type == ProductItemType::bomb ? panel->btnItemBomb : panel->btnItemLevelUp);
        EXPECT_FALSE(panel->isTargeting());
        // A use closes the panel at once, but a cancel is given half a second before the receiver
        // is checked.
        Run(0.5f);
        EXPECT_TRUE(receiver->called);
        EXPECT_EQ(receiver->target, nullptr);
        EXPECT_EQ(Buttons(), std::vector<std::string>{c.report});
        EXPECT_EQ(nav->panelCount(), 1);
    }
}

TEST_F(ItemPanels, TheOtherItemsLookSwitchesToItWhenItIsOwnedAndUsable) {
    Add('1', 0, 6);
    Add('2', 1, 6);
    Own(ProductItemType::bomb, 1);
    Own(ProductItemType::levelUp, 0);
    PanelItemUse* panel = Aim(ProductItemType::bomb);
    // The item in use shows its button and message, and the other one only its disabled look.
    // After the switch below the two sides are exactly reversed.
    EXPECT_TRUE(panel->btnItemBomb->gameObject()->activeSelf());
    EXPECT_FALSE(panel->btnItemLevelUp->gameObject()->activeSelf());
    EXPECT_TRUE(panel->widItemLevelUpDisabled->gameObject()->activeSelf());
    EXPECT_TRUE(panel->widMessageBomb->gameObject()->activeSelf());
    EXPECT_FALSE(panel->widMessageLevelUp->gameObject()->activeSelf());
    auto* look = panel->widItemLevelUpDisabled->gameObject()->GetComponent<Engine::UIButton>();
    ASSERT_NE(look, nullptr) << "the other item's look is not a button";

    look->OnClick();  // no shuffle item owned: nothing changes
    EXPECT_EQ(model->currItemType(), ProductItemType::bomb);

    // The panel stays open between the two clicks, so ownership has to be checked at the click and
    // not once at opening.
    Own(ProductItemType::levelUp, 1);
    look->OnClick();
    EXPECT_EQ(model->currItemType(), ProductItemType::levelUp);
    EXPECT_TRUE(panel->isTargeting());
    EXPECT_TRUE(panel->btnItemLevelUp->gameObject()->activeSelf());
    EXPECT_FALSE(panel->btnItemBomb->gameObject()->activeSelf());
    EXPECT_TRUE(panel->widItemBombDisabled->gameObject()->activeSelf());
    EXPECT_TRUE(panel->widMessageLevelUp->gameObject()->activeSelf());
    EXPECT_FALSE(panel->widMessageBomb->gameObject()->activeSelf());
    EXPECT_TRUE(panel->widItemLevelUpFocus->gameObject()->activeSelf());

    panel->OnTapObject(Cell("4_4"));  // now the shuffle: any cell
    Frame();
    EXPECT_TRUE(receiver->called);
    EXPECT_NE(receiver->target, nullptr);
}

TEST_F(ItemPanels, ATapOnTheBoardPicksTheTouchCellUnderIt) {
    BoardTemplates::Register();
    Engine::GameObject* board = Engine::Resources::Load<Engine::Prefab>(BoardTemplates::kBoardScene)->Instantiate();
    board->SetActive(true);
    auto* env = board->GetComponent<GameEnvironment>();
    Frame();
    Own(ProductItemType::bomb, 1);
    TestUnit* block = Add('2', 4, 6);
    Add('3', 2, 0);
    PanelItemUse* panel = Aim(ProductItemType::bomb);
    auto* cam = env->cameraRoot->gameObject()->GetComponentInChildren<Engine::Camera>();
    // Finds the touch cell by name and projects its position through the board's camera. The
    // result is shifted by a few pixels, so a pick has to work by the cell's area and not just at
    // its exact centre.
    auto screenOf = [&](const std::string& cell) {
        Engine::GameObject* c = nullptr;
        for (int i = 0; i < env->widTouchCells->childCount(); ++i)
            if (env->widTouchCells->childAt(i)->name() == cell) c = env->widTouchCells->childAt(i);
        EXPECT_NE(c, nullptr) << cell;
        Engine::Vector3 s = cam->WorldToScreenPoint(c->transform()->position());
        return Engine::Vector2{s.x + 3, s.y - 2};
    };
    EXPECT_EQ(panel->PickCell(screenOf("4_6")), nullptr) << "the cells are hidden until the screen shows them";
    env->ToggleTouchCells(true);
    for (const char* name : {"0_0", "4_6", "2_3"}) {
        Engine::GameObject* picked = panel->PickCell(screenOf(name));
        ASSERT_NE(picked, nullptr) << name;
        EXPECT_EQ(picked->name(), name);
    }
    // Runs the whole path: from the tap's screen position to the cell under it, and from the cell
    // to the piece the receiver gets.
    Engine::Gesture tap;
    tap.type = Engine::GestureType::SimpleTap;
    tap.position = screenOf("4_6");
    panel->OnGesture_SimpleTap(tap);
    Frame();
    EXPECT_EQ(receiver->target, block);
}

TEST_F(ItemPanels, TimerButtonRefillsAfterThreeMinutesOfPlayAndRestartsWhenAnItemArrives) {
    Own(ProductItemType::levelUp, 0);
    auto* w = LevelUpTimer();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->type, ProductItemType::levelUp);
    GameData* data = GameData::instance();
    Frame();
    EXPECT_FALSE(w->widBadge->activeSelf());
    // Half of the 180 s refill, so the bar stands at 0.5.
    Run(90.0f);
    EXPECT_NEAR(w->barTimer->value(), 0.5f, 0.02f);
    // 90 + 89 = 179 s stop just short of the refill; the two seconds after the check carry it past
    // 180.
    Run(89.0f);
    EXPECT_EQ(data->GetItemLevelUp(), 0);
    Run(2.0f);
    EXPECT_EQ(data->GetItemLevelUp(), 1);
    EXPECT_TRUE(w->widBadge->activeSelf());
    EXPECT_EQ(w->barTimer->value(), 1.0f);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"BUY"});

    // Owned: nothing runs. Used again, the count starts from 0; an item from elsewhere restarts it.
    Run(200.0f);
    EXPECT_EQ(data->GetItemLevelUp(), 1);
    data->UseItem(ProductItemType::levelUp);
    Run(100.0f);
    // The item arrives and is used again without a frame in between, so comparing the count once a
    // frame would miss it.
    data->IncrItem(ProductItemType::levelUp, 1, false);
    data->UseItem(ProductItemType::levelUp);
    // Had the count run on from the first use, 100 + 170 = 270 s would have brought an item by
    // now. Restarted, it stands at 170 s, and 11 more seconds complete it.
    Run(170.0f);
    EXPECT_EQ(data->GetItemLevelUp(), 0);
    Run(11.0f);
    EXPECT_EQ(data->GetItemLevelUp(), 1);
}

// The bar moves in whole steps, so the screen stays the same between two steps and the frame loop
// may rest until the next one; a bar creeping every frame would keep the loop drawing for ever.
TEST_F(ItemPanels, TimerBarHoldsStillBetweenStepsAndWakesTheLoopForTheNext) {
    Own(ProductItemType::levelUp, 0);
    auto* w = LevelUpTimer();
    ASSERT_NE(w, nullptr);
    Frame();
    // Ten seconds are a little over 11 steps of 0.9 s. The twelfth is due at 10.8 s, so the two
    // frames below fall between steps.
    Run(10.0f);
    float shown = w->barTimer->value();
    EXPECT_GT(shown, 0.0f);
    Frame();
    Frame();
    EXPECT_EQ(w->barTimer->value(), shown);
    // The next step is due within one step's time (180 s / 200 steps), not at once.
    double wait = Engine::World::Get().SecondsUntilNeeded();
    EXPECT_GT(wait, 0.0);
    EXPECT_LE(wait, 0.9 + 1e-3);
    // Longer than one step of 0.9 s, so the bar must have moved.
    Run(1.0f);
    EXPECT_GT(w->barTimer->value(), shown);
}

// Under a panel the play screen rests: the refill bar wakes the loop only for steps the player
// can see, one window pixel of its length or more.
TEST_F(ItemPanels, TheTimerBarWakesTheLoopOnlyForStepsOfAPixelOrMore) {
    auto* cam = Engine::GameObject::Create("UICamera")->AddComponent<Engine::UICamera>();
    cam->screenSize({540, 960});
    Own(ProductItemType::levelUp, 0);
    auto* w = LevelUpTimer();
    ASSERT_NE(w, nullptr);
    Frame();
    auto corners = w->barTimer->backgroundWidget->worldCorners();
    // Corners 0 and 2 are opposite, so their distance in x is the bar's length in window pixels.
    const float pixels = cam->WorldToScreen(corners[2]).x - cam->WorldToScreen(corners[0]).x;
    ASSERT_GT(pixels, 10.0f);
    ASSERT_LT(pixels, 200.0f) << "a bar this long shows no change for a step of 1/200";
    // From just after a step, each wait is one whole step.
    Run(1.0f);
    // The extra 0.05 s, three frames, makes sure the step has been taken before the waits are
    // measured.
    Run(static_cast<float>(Engine::World::Get().SecondsUntilNeeded()) + 0.05f);
    for (int i = 0; i < 3; ++i) {
        float before = w->barTimer->value();
        double wait = Engine::World::Get().SecondsUntilNeeded();
        // duration / pixels is the time the bar needs for one pixel: at 100 pixels, 180 s give 1.8
        // s. The factor 0.9 allows for the moments already gone since the last step.
        EXPECT_GE(wait, w->duration / pixels * 0.9) << "woken for less than a pixel";
        Run(static_cast<float>(wait) + 0.05f);
        // Just under one pixel, to allow for float rounding.
        EXPECT_GE((w->barTimer->value() - before) * pixels, 0.999f) << "a wake that moved the bar by less than a pixel";
    }
}

TEST_F(ItemPanels, OfferButtonOpensTheOfferOnlyWhenItemsMayBeUsedAndABoughtItemIsUsedAtOnce) {
    Own(ProductItemType::bomb, 0);
    auto* go = Engine::Resources::Load<Engine::Prefab>("UI/WidgetUseItemN")->Instantiate();
    go->SetActive(true);
    auto* w = go->GetComponent<WidgetUseItemN>();
    std::vector<ProductItemType> uses;
    w->onUse().AddListener(Tavix::Relays::Listener<ProductItemType>(&uses, [&uses](ProductItemType t) { uses.push_back(t); }));
    Frame();
    EXPECT_FALSE(w->btnUse->gameObject()->activeSelf());
    EXPECT_TRUE(w->btnBuy->gameObject()->activeSelf());

    // The function given to Init decides whether items may be used now. When it says no, the click
    // opens nothing and the root panel stays alone.
    w->Init([](ProductItemType) { return false; });
    w->btnBuy->OnClick();
    EXPECT_EQ(nav->panelCount(), 1);

    w->Init([](ProductItemType) { return true; });
    w->btnBuy->OnClick();
    auto* offer = dynamic_cast<PanelItemBuy*>(nav->topPanel());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->product.type, ProductItemType::bomb);
    EXPECT_EQ(offer->product.amount, 1);
    Run(0.5f);
    // Drops the reports so far, so both names checked at the end come from the purchase and the
    // use that follows it.
    Buttons();
    offer->OnCompleteBuy(false);  // no video: nothing granted, the offer stays
    EXPECT_EQ(nav->topPanel(), offer);
    offer->OnCompleteBuy(true);
    Frame();
    EXPECT_EQ(nav->panelCount(), 1);
    // The use has been announced and the bomb is still owned: the button reports a use but does
    // not spend the item itself, which is why btnUse is showing.
    EXPECT_EQ(GameData::instance()->GetItemBomb(), 1);
    EXPECT_TRUE(w->btnUse->gameObject()->activeSelf());
    EXPECT_EQ(uses, std::vector<ProductItemType>{ProductItemType::bomb});
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"INGAME_ACTION click_bomb", "INGAME_ACTION use_bomb"}));
}

}  // namespace
