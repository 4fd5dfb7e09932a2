#pragma once
#include "ui/sound/SoundPlayBase.h"

namespace Tavix {

// Plays its item at one point of its life: creation and the first frame ask canPlay first;
// activation and deactivation play even while the component is disabled.
class SoundPlaySingle : public SoundPlayBase {
public:
    enum class Trigger { None = 0, OnAwake = 1, OnStart = 2, OnActivate = 3, OnDeactivate = 4 };
    Trigger trigger = Trigger::OnAwake;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tavix
