#pragma once
#include "engine/core/Routine.h"
#include "engine/widgets/UIEventHandler.h"
#include "ui/sound/SoundPlayBase.h"

namespace Tavix {

// Plays its item on a widget event of its object (click, hover in or out, press, release), on a
// change of a toggle or label counter on the same object, or at a point of its life. A disabled
// button on the object silences it unless passCheckEnabled is set.
class SoundPlayUI : public SoundPlayBase, public Engine::UIEventHandler {
public:
    enum class Trigger {
        None = 0, OnClick = 1, OnMouseOver = 2, OnMouseOut = 3, OnPress = 4, OnRelease = 5, OnChange = 6,
        OnAwake = 7, OnStart = 8, OnActivate = 9, OnDeactivate = 10
    };
    Trigger trigger = Trigger::OnClick;
    bool passCheckEnabled = false;
    // Seconds (scaled) between a change and its sound.
    float eventDelay = 0.05f;
    // Play only on changes to the values below.
    bool checkChangedValue = false;
    bool changedValueBool = true;
    float changedValueFloat = 1.0f;
    // The last hover or press state seen.
    bool isOver = false;

    bool canPlay() const override;

    void OnHover(bool over) override;
    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnSelect(bool selected) override;
    void OnChangeBool();
    void OnChangeFloat();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine SubscribeAfterFrame();
    void PlayAfterDelay();
};

}  // namespace Tavix
