#pragma once
#include "ui/navigation/UIPanelController.h"

// Base of every game panel and of the play screen: keeps the banner hidden whenever a panel comes
// on top and plays the panel's own one-shot sound when it shows.
class PanelBase : public Tavix::UIPanelController {
public:
    void OnBecameTopPanel() override;
    void OnShow(bool stateChanged) override;
};
