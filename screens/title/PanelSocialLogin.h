#pragma once
#include "screens/base/PanelBase.h"

// The waiting panel shown while a game-services sign-in runs ("social_login"). The sign-in's own
// finish handler pops it, so the back key must not close it underneath that handler.
class PanelSocialLogin : public PanelBase {
public:
    void GoBack() override {}
};
