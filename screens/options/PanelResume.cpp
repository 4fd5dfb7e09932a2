/*
 * Closes on a button or, without one, on a caught screen tap.
 */
#include "screens/options/PanelResume.h"

#include "screens/options/MenuBind.h"

void PanelResume::OnStart() {
    if (btnClose) {
        MenuBind::Click(btnClose, this, "OnClick_Close", &PanelResume::OnClick_Close);
        return;
    }
    Engine::Ref<PanelResume> self(this);
    CatchFallThroughTouchEvent(
        [self] {
            if (auto* p = self.get()) p->OnClick_Screen();
        },
        true);
}

void PanelResume::OnClick_Close() { Close(); }

void PanelResume::OnClick_Screen() {
    // Clears the tap handler first, so a further tap does not call Close again.
    CatchFallThroughTouchEvent(nullptr, true);
    Close();
}

void PanelResume::GoBack() {
    // OnStart sets the handler only without a button.
    if (!btnClose) CatchFallThroughTouchEvent(nullptr, true);
    Close();
}
