/*
 * Adds resume, option and restart to the inherited option menu. Resuming closes the menu, and the
 * pause flag is cleared once it has closed. Restarting asks through a second panel first and
 * leaves by a scene change.
 */
#include "screens/options/PanelPause.h"

#include "engine/widgets/UIButton.h"
#include "game/app/G.h"
#include "game/data/GameData.h"
#include "screens/options/MenuBind.h"
#include "ui/navigation/UINavigationController.h"

namespace {

void ReportPause(AnalyticHelper::PauseActions action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::OPTION_ACTION, action);
}

}  // namespace

void PanelPause::OnStart() {
    // The base binds btnClose to its virtual OnClick_Close, so the button reaches the override
    // below and is reported as a resume.
    VPanelOption::OnStart();
    MenuBind::Click(btnResume, this, "OnClick_Resume", &PanelPause::OnClick_Resume);
    MenuBind::Click(btnOption, this, "OnClick_Option", &PanelPause::OnClick_Option);
    MenuBind::Click(btnRestart, this, "OnClick_Restart", &PanelPause::OnClick_Restart);
}

void PanelPause::OnClick_Close() {
    ReportPause(AnalyticHelper::PauseActions::resume);
    Close();
}

void PanelPause::OnClick_Resume() { OnClick_Close(); }

void PanelPause::OnClick_Option() {
    ReportPause(AnalyticHelper::PauseActions::option);
    if (auto* nav = navigationController.get()) nav->PushPanel("option");
}

void PanelPause::OnClick_Restart() {
    ReportPause(AnalyticHelper::PauseActions::restart);
    auto* nav = navigationController.get();
    if (!nav) return;
    if (auto* confirm = nav->PushPanel("confirm_restart"))
        confirm->AddOnClose(this, "OnClose_PanelConfirmRestart", &PanelPause::OnClose_PanelConfirmRestart, true);
}

void PanelPause::OnClose_PanelConfirmRestart(bool restart) {
    // After a no, the pause menu stays open and the saved game is untouched.
    if (!restart) return;
    // The running game goes first, so the title's play button starts a new one.
    GameData::instance()->ClearGameData();
    // This path does not call Close itself, so the flag is cleared here and not left to
    // OnAfterClosing.
    G::isPaused = false;
    if (auto* nav = navigationController.get()) nav->ChangeScene("Title", false);
}

// The play screen only learns that the menu has gone: the result is always false.
void PanelPause::OnBeforeClosing() { SetCloseResult(false); }

void PanelPause::OnAfterClosing() {
    VPanelOption::OnAfterClosing();
    G::isPaused = false;
}
