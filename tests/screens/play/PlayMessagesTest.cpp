// What the play screen shows over the board: the item toast, the combo message and the score
// pop-ups, each drawn by the screen's own camera where the player looks.
#include <cmath>
#include <string>

#include "PlayFixture.h"
#include "content/language/LanguagePack.h"
#include "content/templates/PlayScreenTemplates.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "game/effects/VfxUIComboShow.h"
#include "game/effects/VfxUIScorePlus.h"
#include "ui/widgets/ToastMessage.h"

namespace {

// Brings both cameras' results into one pixel space, so that a widget drawn by the UI camera can
// be compared with a piece or pivot drawn by the board camera.
class PlayMessages : public PlayFixture {
protected:
    void SetUp() override {
        // The pack goes in before the base set-up, because that loads the scene and steps its
        // first frame; the toast test needs the pack's text.
        LanguagePack::Register();
        PlayFixture::SetUp();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(UntilPlayable());
    }
    // Window pixels (top-left origin) of a widget and of a board object.
    static Engine::Vector2 UiPixel(Engine::Transform* t) {
        // Without a camera for the layer the point lands a million pixels off, so the comparison
        // fails instead of dereferencing null.
        Engine::UICamera* cam = Engine::UICamera::FindCameraForLayer(t->gameObject()->layer());
        return cam ? cam->WorldToScreen(t->position()) : Engine::Vector2{-1e6f, -1e6f};
    }
    Engine::Vector2 BoardPixel(Engine::Transform* t) const {
        Engine::Vector3 s = BoardCamera()->WorldToScreenPoint(t->position());
        // WorldToScreenPoint counts y up from the bottom; 960 is the height the base set-up gives
        // the screen, so y 700 becomes 260.
        return {s.x, 960.0f - s.y};
    }
    static void ExpectNear(Engine::Vector2 a, Engine::Vector2 b, const char* what) {
        EXPECT_LT(std::fabs(a.x - b.x), 3.0f) << what;
        EXPECT_LT(std::fabs(a.y - b.y), 3.0f) << what;
    }
};

TEST_F(PlayMessages, AnItemTheBoardCannotUseShowsTheItemToastForAMomentAndGivesThePieceBack) {
    UnitBase* hand = Hand();
    ASSERT_FALSE(game->model->CanUseItem(ProductItemType::bomb)) << "the first board holds only the piece in hand";
    ASSERT_TRUE(StepUntil([this] { return game->CanUseItem(); }, 10)) << "items once the first piece is in hand";
    game->OnUseItem(ProductItemType::bomb);
    Frames(2);
    ASSERT_EQ(nav()->toastMessages.size(), 1u) << "no toast was made";
    // A plain pointer taken from the controller's list: it is used only while the toast is up, and
    // not after the three-second wait that should leave the list empty.
    Tavix::ToastMessage* toast = nav()->toastMessages[0].get();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->gameObject()->name(), "WidgetFeedbackItem");
    ASSERT_TRUE(toast->lblMessage);
    const std::string text = toast->lblMessage->text();
    EXPECT_FALSE(text.empty() || text[0] == '@') << "the toast shows the pack text, not '" << text << "'";
    Frames(20);
    EXPECT_GT(toast->lblMessage->finalAlpha(), 0.5f) << "shown";
    EXPECT_FALSE(game->model->isItemMode());
    EXPECT_EQ(Hand(), hand);
    Seconds(3.0f);
    EXPECT_TRUE(nav()->toastMessages.empty()) << "the toast ends by itself";
}

TEST_F(PlayMessages, TheComboMessageAndTheScorePopUpAreScreenWidgetsOverTheBoard) {
    Engine::Transform* pivot = game->pivotComboMessage.get();
    ASSERT_NE(pivot, nullptr);
    game->OnCombo(2);
    Frames(6);
    // The lookup starts at the pivot, so the effect must hang below it; that is also why comparing
    // the pivot's pixel is enough to place the message.
    auto* combo = pivot->gameObject()->GetComponentInChildren<VfxUIComboShow>();
    ASSERT_NE(combo, nullptr);
    Engine::UISprite* word = combo->sprComboMessage.get();
    ASSERT_NE(word, nullptr);
    EXPECT_NE(word->panel(), nullptr) << "a widget outside every panel is never drawn";
    EXPECT_EQ(word->gameObject()->layer(), PlayScreenTemplates::kUiLayer);
    EXPECT_GT(word->finalAlpha(), 0.5f);
    ExpectNear(UiPixel(pivot), BoardPixel(game->env->widPivotCenter.get()), "the combo shows over the board's centre");

    // The piece in hand falls on: its pop-up is placed where it is when the score rises.
    game->env->SpawnScoreEffect(pivot, 12, Hand());
    auto* score = pivot->gameObject()->GetComponentInChildren<VfxUIScorePlus>();
    ASSERT_NE(score, nullptr);
    Engine::UILabel* amount = score->lblAmount.get();
    ASSERT_NE(amount, nullptr);
    EXPECT_NE(amount->panel(), nullptr);
    EXPECT_EQ(amount->text(), "+12");
    // No frame is stepped between the spawn and this check, since the falling piece could move on
    // by more than the 3 pixels allowed.
    ExpectNear(UiPixel(score->transform()), BoardPixel(Hand()->transform()), "the score shows over its piece");
}

}  // namespace
