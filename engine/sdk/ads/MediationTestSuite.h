#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class UILabel;

// The network's developer screen: its state, the last ad events and switches for the failure
// rates and the auto-close, applied to the running settings at once. One at a time.
class MediationTestSuite : public Component {
public:
    static MediationTestSuite* Open();
    static MediationTestSuite* current();
    void Close();

    // The switches, as the buttons step them.
    void CycleLoadFailRate();
    void CycleShowFailRate();
    void ToggleAutoClose();

    void Update() override;

private:
    void Build();
    void Refresh();

    Ref<UILabel> state_;
    Ref<UILabel> events_;
    float refreshTimer_ = 0;
};

}  // namespace Engine
