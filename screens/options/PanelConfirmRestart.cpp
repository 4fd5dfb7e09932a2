/*
 * Both buttons store their answer before Close, because OnBeforeClosing hands it on as the close
 * result; the flag starts false, so an unanswered close means no.
 */
#include "screens/options/PanelConfirmRestart.h"

#include "screens/options/MenuBind.h"

void PanelConfirmRestart::OnStart() {
    MenuBind::Click(btnClose, this, "OnClick_Close", &PanelConfirmRestart::OnClick_Close);
    MenuBind::Click(btnYes, this, "OnClick_Yes", &PanelConfirmRestart::OnClick_Yes);
}

void PanelConfirmRestart::OnClick_Close() {
    canRestart = false;
    Close();
}

void PanelConfirmRestart::OnClick_Yes() {
    canRestart = true;
    Close();
}

void PanelConfirmRestart::OnBeforeClosing() { SetCloseResult(canRestart); }
