/*
 * Takes one star rating and acts on it after the stars' animation. OnClick_Star records and
 * reports the rating, then OnStarsShown either opens the rating prompt or just closes the panel.
 */
#include "screens/review/PanelReview.h"

#include <cstdio>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/widgets/UIButton.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "screens/options/MenuBind.h"
#include "services/rate/RateControl.h"
#include "ui/animation/AnimationEndListener.h"

using Review = AnalyticHelper::ReviewActions;

// Pads the number to two digits: 3 gives "LAni_review_star03".
std::string PanelReview::StarClipName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "LAni_review_star%02d", n);
    return name;
}

// The wait count restarts as soon as the panel awakes, even if the player closes it without
// rating.
void PanelReview::OnAwake() { GameData::instance()->ResetReviewWaitCount(); }

void PanelReview::OnStart() {
    using P = PanelReview;
    MenuBind::Click(btnClose, this, "OnClick_Close", &P::OnClick_Close);
    MenuBind::Click(btnStar1, this, "OnClick_Star1", &P::OnClick_Star1);
    MenuBind::Click(btnStar2, this, "OnClick_Star2", &P::OnClick_Star2);
    MenuBind::Click(btnStar3, this, "OnClick_Star3", &P::OnClick_Star3);
    MenuBind::Click(btnStar4, this, "OnClick_Star4", &P::OnClick_Star4);
    MenuBind::Click(btnStar5, this, "OnClick_Star5", &P::OnClick_Star5);
}

void PanelReview::OnClick_Close() {
    if (willDispose()) return;
    AnalyticHelper::ReportReviewAction(Review::close);
    Close();
}

void PanelReview::OnClick_Star(int n) {
    // One rating only: a second tap during the stars' animation would rate again.
    if (rating != 0 || n < 1 || n > 5 || willDispose()) return;
    rating = n;
    static constexpr Review kStars[] = {Review::star1, Review::star2, Review::star3, Review::star4, Review::star5};
    AnalyticHelper::ReportReviewAction(kStars[n - 1]);
    // The callback goes through a reference, because the panel may be gone when the animation
    // ends. Without an animation the callback runs at once.
    Engine::Ref<PanelReview> self(this);
    auto then = [self, n] {
        if (auto* p = self.get()) p->OnStarsShown(n);
    };
    if (auto* anim = animStars.get()) anim->Play(StarClipName(n), then);
    else then();
}

void PanelReview::OnStarsShown(int n) {
    if (willDispose()) return;
    GameData* data = GameData::instance();
    if (n >= starsForOpenReview) {
        AnalyticHelper::ReportReviewAction(Review::yes);
        data->SetConfirmedReview();
        Tavix::RateControl::ShowPrompt({});
        Close();
        return;
    }
    // Ratings up to this limit also count as confirmed, though no prompt is shown. If the limits
    // were 4 and 2, a rating of 3 would close the panel without confirming.
    if (n <= starsForIgnoire) data->SetConfirmedReview();
    AnalyticHelper::ReportReviewAction(Review::close);
    Close();
}
