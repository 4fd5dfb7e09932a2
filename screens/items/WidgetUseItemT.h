#pragma once
#include "screens/items/VWidgetUseItem.h"

namespace Engine {
class UIProgressBar;
}

// The item button that refills one item after `duration` seconds of play while none is owned;
// its bar shows the time run so far.
class WidgetUseItemT : public VWidgetUseItem {
public:
    Engine::Ref<Engine::UIProgressBar> barTimer;
    float duration = 180.0f;
    float elapsed = 0.0f;

    void Start() override;
    void Update() override;
    void UpdateState() override;

    // How many steps the bar moves in: one per window pixel of its length (at most 200), so that
    // every step the resting frame loop wakes for changes what the player sees.
    float BarSteps() const;

protected:
    void OnDataChanged() override;
};
