#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/EventDelegate.h"
#include "engine/widgets/UIEventHandler.h"

namespace Engine {

class UIWidget;

// A check box or radio button: a click flips its value, shows or hides its active sprite and
// runs the change list. Toggles sharing a non-zero group act as radio buttons.
class UIToggle : public Component, public UIEventHandler {
public:
    int group = 0;
    // Shown (alpha 1) while the value is true, hidden (alpha 0) otherwise.
    Ref<UIWidget> activeSprite;
    bool startsActive = false;
    // Fade the active sprite at once instead of over 0.15 s.
    bool instantTween = false;
    // In a group, whether a click may turn the last active toggle off.
    bool optionCanBeNone = false;
    std::vector<EventDelegate> onChange;

    // The toggle whose change list is running.
    static UIToggle* current;

    bool value() const { return isActive_; }
    // Before the toggle starts this only sets its starting value.
    void value(bool on);
    // Sets the value; with notify the change list runs when it changed.
    void Set(bool on, bool notify = true);

    // The active toggle of a group, or null.
    static UIToggle* GetActiveToggle(int group);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClick() override;

private:
    void ShowActive(bool instant);

    bool isActive_ = false;
    bool started_ = false;
};

}  // namespace Engine
