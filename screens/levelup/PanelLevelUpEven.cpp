/*
 * Runs a two-step panel: closing the level view, by button or back key, turns to the reward view,
 * and claiming there closes the panel. No reward is granted in this code. The claim only sets a
 * flag, which OnBeforeClosing combines with the level kept by Init into the close result.
 */
#include "screens/levelup/PanelLevelUpEven.h"

#include <string>

#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITexture.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "screens/levelup/LevelUpViews.h"
#include "screens/rewards/Visibility.h"

void PanelLevelUpEven::OnAwake() {
    LevelUpViews::Open(widLevel.get(), widReward.get());
    if (auto* b = btnClaimFree.get()) Visibility::Set(b->gameObject(), true);
}

void PanelLevelUpEven::Init(int userLevel, int reward_) {
    if (auto* l = lblLevel.get()) l->text(std::to_string(userLevel));
    reward = reward_;
    if (auto* t = texRewardUnit.get()) t->texture(GameData::GetUnitTexture(UnitType::Block, reward_));
    if (auto* l = lblRewardLevel.get()) l->text(GameData::ConvertLevelToLabel(reward_));
}

void PanelLevelUpEven::OnStart() {
    Engine::Ref<PanelLevelUpEven> self(this);
    if (auto* b = btnClose.get())
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_Close();
        });
    if (auto* b = btnClaimFree.get())
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_ClaimFree();
        });
}

void PanelLevelUpEven::OnClick_Close() { LevelUpViews::ShowReward(widLevel.get(), widReward.get()); }

void PanelLevelUpEven::OnClick_ClaimFree() {
    // A tap while the panel is already going is dropped, so one claim is not reported twice.
    if (willDispose()) return;
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::LEVELUP_EVEN,
                                       AnalyticHelper::RewardActions::claim_free);
    // Must be set before Close, because OnBeforeClosing reads it: reward 5 gives 5 when claimed
    // and 0 otherwise.
    isClaimedReward = true;
    Close(false);
}

void PanelLevelUpEven::OnBeforeClosing() { SetCloseResult(isClaimedReward ? reward : 0); }
